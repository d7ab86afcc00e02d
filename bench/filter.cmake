tw_add_benchmark(bench_filter SOURCES filter/FilterBench.cpp LIBS tw_analysis)
