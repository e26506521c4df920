# The settings of the build. The game reads them from the generated "BuildSettings.hpp".
set(DEEPCALL_SERVER_ADDRESS "https://127.0.0.1:47443/" CACHE STRING "Address of the market server, ending in a slash")
set(DEEPCALL_SERVER_FINGERPRINT "" CACHE STRING "SHA-1 fingerprint of the market server's certificate")
set(DEEPCALL_SAVE_PASSWORD "k#vespa9461" CACHE STRING "Password of the save file")
set(DEEPCALL_ADVERTISING_ID "" CACHE STRING "Identifier handed to the advert service")
option(DEEPCALL_DEBUG_START "Start with the developers' test party, on a save file of its own" OFF)

configure_file(cmake/BuildSettings.hpp.in generated/BuildSettings.hpp)
