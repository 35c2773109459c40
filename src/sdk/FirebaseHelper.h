#pragma once
// The remote-storage and analytics bridge of the maker's SDK. Its start-up step has nothing to do on
// this platform: the SDK substitute needs no connection set up in advance.
namespace game {

class FirebaseHelper {
public:
    FirebaseHelper() = delete;
    static void init() {}
};

}  // namespace game
