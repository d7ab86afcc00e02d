tw_add_benchmark(codings_bench SOURCES cli/CodingsBench.cpp LIBS twcli)
