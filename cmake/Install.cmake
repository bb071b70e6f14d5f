# The installed game finds its package at ../share/thimble-isles/package, so its prefix can be moved.
install(TARGETS thimble-isles RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/package DESTINATION share/thimble-isles)

# The package holds parts of these fonts, and sounds played on this sound bank.
foreach(source fonts-quicksand fonts-noto-cjk musescore-general-soundfont-small)
    install(FILES /usr/share/doc/${source}/copyright DESTINATION share/doc/thimble-isles/licences RENAME ${source}.txt)
endforeach()
