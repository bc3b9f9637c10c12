#include "polytope/Polytope.h"

// Views of the model (the scene's, in another file) take its face lists when they are made, so
// the model is made before every other object of static lifetime.
__attribute__((init_priority(101))) TPolytope model;
