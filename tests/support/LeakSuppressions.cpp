// LeakSanitizer reads this when the tests start. SDL loads these system
// libraries once a display is present, and they keep buffers to the end;
// nothing of ours can free them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libX11.so\n"
         "leak:libxcb.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:libgallium\n"
         "leak:libLLVM\n";
}
