#pragma once
// The main screen's own stops, registered by the program before the features'
// modules run, so that theirs follow these.
namespace tour {

// "home" (MainStops.cpp), then the VIP window's stops and "back".
void installMainScreenStops();
// "vip", "vipbuy", "vipmember" (VipStops.cpp).
void addVipStops();
// "back": closes the alert, window or page on top (BackStop.cpp).
void addBackStop();
// "backkey": the device's back key, which asks before leaving whatever is on
// top; the alert, window or page stays (BackStop.cpp).
void addBackKeyStop();

}  // namespace tour
