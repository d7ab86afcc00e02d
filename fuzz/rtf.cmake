tw_add_fuzzer(fuzz_rtf SOURCES rtf/FuzzRtf.cpp LIBS tw_platform_rtf)
