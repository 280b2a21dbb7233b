// Linked into every sanitized executable. Were the graphics driver unloaded with the window, the memory that its
// globals hold would look leaked, from a place that no longer has a name.
extern "C" int dlclose(void*) {
    return 0;
}
