tw_add_fuzzer(fuzz_text_query SOURCES retrieval/FuzzTextQuery.cpp LIBS tw_retrieval)
