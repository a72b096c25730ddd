# The game's dialogs: the message box, the about box, the language and the options dialogs.
add_library(plendor_dialogs STATIC
    ${CMAKE_CURRENT_LIST_DIR}/tyesnodlg_skin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tyesnodlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/toptiondlg_brand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/toptiondlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/taboutbox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ttonguedlg.cpp)
set_target_properties(plendor_dialogs PROPERTIES AUTOMOC ON)
target_include_directories(plendor_dialogs PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(plendor_dialogs PUBLIC plendor_widgets plendor_assets plendor_skindialog
                      plendor_musicbox Qt6::Widgets)
