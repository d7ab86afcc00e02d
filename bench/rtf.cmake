tw_add_benchmark(bench_rtf SOURCES rtf/RtfDecodeBench.cpp LIBS tw_platform_rtf)
