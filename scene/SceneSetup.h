#pragma once
// Builds the chosen shape and puts the motion, the light, the colours and the per-face lists of
// the scene back to their starting values; the settings fields stay as the caller left them.
void SetupScene();
