#ifdef __SANITIZE_ADDRESS__

/// Libraries that keep memory until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libopenxr_loader\nleak:libdbus\nleak:_dri.so\n";
}

/// Keeps drivers loaded, so that the leak checker can still see their globals and name their frames.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
