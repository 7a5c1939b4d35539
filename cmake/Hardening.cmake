# The hardening flags that Debian's dpkg-buildflags gives with hardening=+all: checked
# variants of the string and memory functions where the sizes are known, stack protectors,
# format strings that cannot be exploited, and relocations made read-only before the program
# starts (which needs every symbol bound at load time). Position-independent executables are
# already the compiler's default.
add_compile_definitions(_FORTIFY_SOURCE=2)
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
add_link_options(-Wl,-z,relro -Wl,-z,now)
