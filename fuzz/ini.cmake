tw_add_fuzzer(fuzz_ini SOURCES ini/IniFuzz.cpp LIBS tw_platform_ini)
