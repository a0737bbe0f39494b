BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= 2
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 300
# Extra CMake settings, e.g. CMAKE_ARGS="-DIGNITE_WERROR=ON" (CI passes its own).
CMAKE_ARGS ?=
PREFIX ?= /usr/local

.PHONY: all deps configure build run test bench fuzz sanitize clean install uninstall package

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	./$(BUILD_DIR)/ignite

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j$(JOBS)

# make && sudo make install: ignite, ignite-cli, menu entry, icon, metainfo and manual pages
# under PREFIX. It installs the build as it is, so that root does not take over the build tree;
# only a missing build is made here.
install:
	@[ -x $(BUILD_DIR)/ignite ] || $(MAKE) build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)
	@cp $(BUILD_DIR)/install_manifest.txt $(BUILD_DIR)/installed-files.txt

# The install test rewrites install_manifest.txt; uninstall uses the copy that install kept.
uninstall:
	@test -f $(BUILD_DIR)/installed-files.txt || { echo "nothing installed from $(BUILD_DIR)"; exit 1; }
	xargs -d '\n' rm -f < $(BUILD_DIR)/installed-files.txt
	@rm -f $(BUILD_DIR)/installed-files.txt

# A Debian package for /usr: build/ignite_<version>_<arch>.deb.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -f "$$b" ] || continue; echo "== $$b"; $$b || exit 1; done

# Same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DIGNITE_ENABLE_ASAN=ON -DIGNITE_ENABLE_UBSAN=ON $(CMAKE_ARGS) > /dev/null
	cmake --build build-asan -j$(JOBS)
	cd build-asan && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 ctest --output-on-failure -j$(JOBS)

fuzz:
	@bash scripts/install-deps.sh --fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIGNITE_BUILD_FUZZ=ON -DIGNITE_BUILD_GUI=OFF > /dev/null
	cmake --build $(FUZZ_DIR) -j$(JOBS) --target fuzz_targets
	@bash fuzz/run-all.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) build-asan $(FUZZ_DIR)
