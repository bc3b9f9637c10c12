/*
 * Holds the shared handles of the four wireframe pens, made and deleted together through a
 * factory.
 */
#include "scene/Pens.h"

#include <initializer_list>

TPenHandle penVisible = 0;
TPenHandle penBack = 0;
TPenHandle penHidden = 0;
TPenHandle penFront = 0;

void CreateScenePens(TPenFactory& factory) {
  penVisible = factory.CreateSolidPen(2, MakeColour(255, 255, 255));
  penBack = factory.CreateSolidPen(1, MakeColour(255, 0, 0));
  penHidden = factory.CreateSolidPen(2, MakeColour(0, 0, 180));
  penFront = factory.CreateSolidPen(2, MakeColour(200, 200, 160));
}

void DeleteScenePens(TPenFactory& factory) {
  for (TPenHandle* pen : {&penVisible, &penBack, &penHidden, &penFront}) {
    if (*pen != 0) factory.DeletePen(*pen);
    *pen = 0;
  }
}
