tw_add_benchmark(bench_ini SOURCES ini/IniBench.cpp LIBS tw_platform_ini)
