# Build, run and test GRIDQUILL. Every target first makes sure the build tools
# are installed (Debian 12: apt-get as root, or through sudo).
BUILD      ?= build
SAN_BUILD  ?= build-sanitize
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES   := g++ cmake ninja-build libncurses-dev libgtest-dev libbenchmark-dev tmux clang libclang-rt-14-dev pkg-config libcairo2-dev fonts-dejavu-core poppler-utils

.PHONY: all run test sanitize bench fuzz install deps clean

all: $(BUILD)/gridquill

deps:
	@bash tools/ensure-deps.sh $(PACKAGES)

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) -G Ninja

$(BUILD)/gridquill: deps $(BUILD)/build.ninja FORCE
	cmake --build $(BUILD) -j $(JOBS)

run: $(BUILD)/gridquill
	./$(BUILD)/gridquill

test: $(BUILD)/gridquill
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

sanitize: deps
	cmake -S . -B $(SAN_BUILD) -G Ninja -DGQ_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(SAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS) -E '^e2e\.'

bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DGQ_BENCH=ON -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	./$(BENCH_BUILD)/bench/gridquill_bench $(BENCH_ARGS)

# A short bounded run of the puzzle file fuzzer, seeded with the golden files.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DGQ_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target puz_reader_fuzz
	mkdir -p $(FUZZ_BUILD)/corpus
	cp tests/data/*.puz $(FUZZ_BUILD)/corpus/
	./$(FUZZ_BUILD)/fuzz/puz_reader_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 $(FUZZ_BUILD)/corpus

install: $(BUILD)/gridquill
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)

FORCE:
