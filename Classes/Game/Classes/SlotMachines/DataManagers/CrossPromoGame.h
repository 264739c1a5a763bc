#pragma once

#include <string>
#include <utility>

#include "DataManagers/Coins.h"

// Another game of ours that the player could install for a reward.
class CrossPromoGame {
public:
    CrossPromoGame(std::string promoID, std::string packageName, std::string url, vodezeri::Coins coinsReward)
        : promoID_(std::move(promoID)),
          packageName_(std::move(packageName)),
          url_(std::move(url)),
          coinsReward_(coinsReward) {}

    std::string getPromoID() const { return promoID_; }
    void setPromoID(std::string id) { promoID_ = std::move(id); }
    std::string getPackageName() const { return packageName_; }
    void setPackageName(std::string name) { packageName_ = std::move(name); }
    // The offer's page, as a path on the game server.
    std::string getURL() const { return url_; }
    void setURL(std::string url) { url_ = std::move(url); }
    vodezeri::Coins getCoinsReward() const { return coinsReward_; }
    void setCoinsReward(vodezeri::Coins coins) { coinsReward_ = coins; }

private:
    std::string promoID_;
    std::string packageName_;
    std::string url_;
    vodezeri::Coins coinsReward_;
};
