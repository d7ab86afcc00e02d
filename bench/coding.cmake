tw_add_benchmark(coding_bench SOURCES coding/CodingBench.cpp LIBS tw_coding)
