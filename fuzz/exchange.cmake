tw_add_fuzzer(fuzz_qdpx_xml SOURCES exchange/QdpxXmlFuzz.cpp LIBS tw_store_exchange)
