// The window tests run a real GL driver (a software renderer) under the sanitizers. Its
// thread-local blocks confuse the leak checker's walk of thread-local storage at the program's
// end (the checker itself crashes), so that walk is off for this program; the one block the
// system's GLib keeps for the life of the process is then reported, and is not ours.
// NOLINTBEGIN
extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0.so\n";
}
// NOLINTEND
