# Two entry points: `make play` (set up, build, start the game) and `make test` (set up, build,
# run every test headless). Both install missing Debian packages first.
JOBS ?= $(shell nproc)
PRESET ?= release

.PHONY: deps build play test bench asan clean

deps:
	bash scripts/install-deps

build: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	./build/$(PRESET)/tiptoe

test: build
	ctest --preset $(PRESET) -j $(JOBS)

bench: build
	for b in build/$(PRESET)/bench_*; do $$b --benchmark_min_time=0.2; done

asan:
	$(MAKE) test PRESET=asan

clean:
	rm -rf build
