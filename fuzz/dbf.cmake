tw_add_fuzzer(fuzz_dbf_table SOURCES dbf/FuzzDbfTable.cpp LIBS tw_platform_dbf tw_platform_xbase)
tw_add_fuzzer(fuzz_xbase_expr SOURCES dbf/FuzzXbaseExpr.cpp LIBS tw_platform_dbf tw_platform_xbase)
