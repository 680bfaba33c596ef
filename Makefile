# The two set-up commands: `make run` builds and starts the editor (`make run ARGS=song.wav` opens
# a file), `make test` builds and runs every test.
JOBS := $(shell nproc)
GENERATOR := -G Ninja
CONFIGURE = cmake -S . -B $(1) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(2)

.PHONY: deps build run run-composer test test-sanitize bench clean

deps:
	@bash scripts/install-deps

build: deps
	@$(call CONFIGURE,build,)
	@cmake --build build -j$(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: starting the editor under xvfb-run."; \
	  xvfb-run -a build/bin/QuilvatoneAudioEditor $(ARGS); \
	else \
	  build/bin/QuilvatoneAudioEditor $(ARGS); \
	fi

run-composer: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: starting the composer under xvfb-run."; \
	  xvfb-run -a build/bin/QuilvatonePimbComposer; \
	else \
	  build/bin/QuilvatonePimbComposer; \
	fi

test: build
	@QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
	  ctest --test-dir build --output-on-failure -j$(JOBS)

test-sanitize: deps
	@$(call CONFIGURE,build-asan,-DSANITIZE=ON -DQV_BUILD_BENCH=OFF)
	@cmake --build build-asan -j$(JOBS)
	@QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir build-asan --output-on-failure -j$(JOBS)

bench: build
	@bash scripts/run-bench build

clean:
	rm -rf build build-asan
