// What the leak checker has to know about the system's libraries.
#if __has_feature(address_sanitizer)

/// The graphics driver keeps its caches in globals, which would look lost once it was unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libphysfs.so\n" // drops a file handle when it refuses an archive
           "leak:_dri.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libX11.so\n"
           "leak:libdbus-1.so\n";
}

/// The list of suppressions that served would land on the terminal of every run that exits.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
