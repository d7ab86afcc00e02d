tw_add_fuzzer(fuzz_picture SOURCES picture/PictureFuzz.cpp LIBS tw_coding)
