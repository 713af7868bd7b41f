# Gemeinsame Übersetzeroptionen aller Ziele: Sprachstand, Warnungen, Prüfwerkzeuge.
option(KARNELIO_SANITIZER "Mit AddressSanitizer und UndefinedBehaviorSanitizer bauen" OFF)

add_library(karnelio_optionen INTERFACE)
target_compile_features(karnelio_optionen INTERFACE cxx_std_20)
target_compile_options(karnelio_optionen INTERFACE -Wall -Wextra)
target_compile_definitions(karnelio_optionen INTERFACE
  KARNELIO_VERSION="${PROJECT_VERSION}")

if(KARNELIO_SANITIZER)
  target_compile_options(karnelio_optionen INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(karnelio_optionen INTERFACE -fsanitize=address,undefined)
endif()
