tw_add_benchmark(bench_caselist SOURCES caselist/CaseListBench.cpp LIBS tw_store twcore)
tw_add_benchmark(bench_caselist_pane SOURCES caselist/CasePaneBench.cpp LIBS twui)
