tw_add_benchmark(margin_bench SOURCES margin/MarginBench.cpp LIBS tw_coding)
