#pragma once
// Which of the eight facet colours each facet of the model is filled with (scene.facetHue).
// Shapes of at most eight facets give facet c colour c; larger ones are coloured so that facets
// sharing a 2-face differ wherever eight colours allow it: the facet with the fewest colours left
// comes next and takes the least used colour that none of its coloured neighbours has.
void ChooseFacetHues();
