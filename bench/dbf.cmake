tw_add_benchmark(dbf_bench SOURCES dbf/DbfBench.cpp LIBS tw_platform_dbf tw_platform_xbase)
