# What a publisher sets. The values reach the game through Config.
set(SCRAPLINE_BACKEND_URL "" CACHE STRING "Base address of the backend, ending in /; empty for none")
set(SCRAPLINE_APP_VERSION ${PROJECT_VERSION} CACHE STRING "The version reported to the backend")
set(SCRAPLINE_MARKET_ID "org.example.scrapline" CACHE STRING "The game's package id in the store")
set(SCRAPLINE_REWARDED_AD_UNIT "scrapline-rewarded" CACHE STRING "The rewarded-ad unit id")
set(SCRAPLINE_PHOTO_PROFILE_URL "" CACHE STRING "The game's photo-sharing profile; empty to hide its button")
set(SCRAPLINE_SOCIAL_PAGE_URL "" CACHE STRING "The studio's social page; empty to hide its button")
set(SCRAPLINE_CHAT_INVITE_URL "" CACHE STRING "The invite to the community chat; empty to hide its button")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/settings/BuildSettings.h @ONLY)
