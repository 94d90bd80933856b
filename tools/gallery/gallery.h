// The gallery: the game screen and the editor screen in chosen states,
// drawn by the real renderers on the headless display and written as PNG.
#pragma once
#include <cstdint>

struct GalleryScene {
    const char *file;    // PNG name
    const char *caption; // one line for the index
    void (*setup)();     // sets the mode, the game or editor state and the backdrop
};

extern const GalleryScene gallery_scenes[];
extern const int gallery_scene_count;

// A layout for the scenes: the built-in level n when there is one,
// otherwise the gallery's own stand-in layout.
void gallery_load_level(int n);
