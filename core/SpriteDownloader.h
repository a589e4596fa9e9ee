#pragma once

#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/base/LifeToken.h"
#include "engine/platform/Image.h"

class DownloadDelegate;

namespace engine {
struct HttpResponse;
}

// The game's two uses of the network: players' pictures, and the country of the device's address.
class SpriteDownloader : public Singleton<SpriteDownloader> {
 public:
  virtual ~SpriteDownloader() = default;

  // The receiver of the downloads started from now on; null once it has died.
  virtual DownloadDelegate* getDelegate() const { return delegate_.get(); }
  virtual void setDelegate(DownloadDelegate* value);
  virtual int getDownloadTask() const { return downloadTask_; }
  virtual void setDownloadTask(int value) { downloadTask_ = value; }

  // Pictures
  // The address of a profile photo in avatar size. The token is a secret, so it is added only to
  // an https address.
  static std::string avatarAddress(const std::string& photoAddress,
                                   const std::string& accessToken = {});
  // The answer goes to the receiver registered now, whoever is registered when it arrives.
  void loadImage(const std::string& address);

  // The country. The services are asked one after another until one gives a usable code, which is
  // then stored in the settings and sent to the host.
  void loadIPDetail();
  bool tryApplyCountryFromJsonBody(const std::string& body);

 private:
  struct Receiver {
    DownloadDelegate* delegate = nullptr;
    engine::LifeToken::Watch life;

    DownloadDelegate* get() const { return life.expired() ? nullptr : delegate; }
  };

  friend class Singleton<SpriteDownloader>;
  SpriteDownloader() = default;

  static void onRequestImgCompleted(const Receiver& receiver, const engine::HttpResponse& response);
  static void deliverPicture(const Receiver& receiver, std::optional<engine::Image> image,
                             bool isSaved);
  void sendNextCountryGeoRequest();
  void onIPRequestCompleted(const engine::HttpResponse& response);

  Receiver delegate_;
  int downloadTask_ = 0;
  int geoSourceIndex_ = 0;
};
