tw_add_fuzzer(fuzz_zip SOURCES zip/ExtractFuzz.cpp LIBS tw_platform_zip)
