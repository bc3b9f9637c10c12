#pragma once
// Which of the facet colours each facet of the model is filled with (scene.facetHue).
// Shapes of at most eight facets give facet c colour c. Larger ones with cells of one kind share
// the eight colours of the seed's shapes; those with cells of several kinds (the truncated
// tesseract's truncated cubes and tetrahedra) give each kind a family of six colours of its own
// (warm, cool, green, violet, then again), so that the structure reads at a glance. Either way
// facets sharing a 2-face differ wherever the colours allow it: the facet with the fewest colours
// left comes next and takes the least used colour that none of its coloured neighbours has.
#include <cstdint>

inline constexpr uint32_t seedHueCount = 8;      // colours 0 to 7: the seed's shapes' colours
inline constexpr uint32_t familyHueCount = 6;    // colours in each family
inline constexpr uint32_t familyCount = 4;
inline constexpr uint32_t facetHueCount = seedHueCount + familyCount * familyHueCount;

void ChooseFacetHues();
// Fills the families' colours, 8 to facetHueCount - 1, of the scene's colour tables.
void SetFamilyColours();
