tw_add_benchmark(image_bench SOURCES image/ImageBench.cpp LIBS twui)
