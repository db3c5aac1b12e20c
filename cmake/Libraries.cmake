# Imported targets for the system libraries behind the engine. Only engine/ links them.
find_package(SDL2 CONFIG REQUIRED)
find_package(OpenAL REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# Debian's BulletConfig.cmake names a library Debian does not ship; pkg-config is right.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
