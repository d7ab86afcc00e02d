tw_add_benchmark(exchange_bench SOURCES exchange/QdpxBench.cpp LIBS twcore tw_projectgen)
