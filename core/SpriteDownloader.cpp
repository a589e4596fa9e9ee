#include "core/SpriteDownloader.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "bridge/PluginHelper.h"
#include "core/BuildSettings.h"
#include "core/CountryCode.h"
#include "core/DownloadDelegate.h"
#include "core/JsonReader.h"
#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr char kLogTag[] = "download";
constexpr char kHttps[] = "https://";
constexpr const char* kGeoPaths[] = {"/api/json", "/json/", "/json"};
constexpr int kGeoSourceCount = std::size(kGeoPaths);

bool isOk(const engine::HttpResponse& response) {
  return response.succeeded && response.status == 200;
}

std::string_view trimmed(std::string_view text) {
  constexpr char kBlanks[] = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Each service has its own name for the code.
std::optional<std::string> countryCodeIn(const std::string& body) {
  const JsonReader json(body);
  for (const char* name : {"countryCode", "country_code", "country"}) {
    const std::string value = json.text(name);
    if (value.size() >= 2) return parseCountryCode(trimmed(value));
  }
  return std::nullopt;
}

}  // namespace

void SpriteDownloader::setDelegate(DownloadDelegate* value) {
  delegate_ = value ? Receiver{value, value->watchLife()} : Receiver{};
}

std::string SpriteDownloader::avatarAddress(const std::string& photoAddress,
                                            const std::string& accessToken) {
  std::string address = photoAddress + "?height=200&width=200";
  if (!accessToken.empty() && address.rfind(kHttps, 0) == 0) {
    address += "&access_token=" + accessToken;
  }
  return address;
}

void SpriteDownloader::loadImage(const std::string& address) {
  engine::http().get({address, {}, "Post test2"}, [receiver = delegate_](const auto& response) {
    onRequestImgCompleted(receiver, response);
  });
}

void SpriteDownloader::onRequestImgCompleted(const Receiver& receiver,
                                             const engine::HttpResponse& response) {
  if (!isOk(response)) {
    deliverPicture(receiver, std::nullopt, false);
    return;
  }
  // A large picture takes a second or more to decode and save: off the engine thread, the
  // screen does not freeze. The answers keep the order of the downloads.
  const DownloadDelegate* delegate = receiver.get();
  const std::string savePath =
      delegate && delegate->getSaveImage() ? UserDataController::avatarPath() : "";
  engine::workQueue().queue([receiver, body = response.body, savePath] {
    auto image = engine::Image::decode(body);
    const bool isSaved =
        image && !savePath.empty() && image->saveAsPng(savePath, engine::Image::Channels::Rgb);
    return [receiver, image = std::move(image), isSaved]() mutable {
      if (!image) PluginHelper::getInstance()->logFireBaseEvent("image_failed");
      deliverPicture(receiver, std::move(image), isSaved);
    };
  });
}

void SpriteDownloader::deliverPicture(const Receiver& receiver, std::optional<engine::Image> image,
                                      bool isSaved) {
  if (isSaved) engine::textures().forget(UserDataController::avatarPath());
  DownloadDelegate* delegate = receiver.get();
  if (!delegate) {
    engine::log(kLogTag, "a picture's receiver is gone; answer dropped");
    return;
  }
  if (!image) {
    delegate->onSpriteDownloadFailed();
    return;
  }
  const auto texture = std::make_shared<engine::Texture>(engine::Texture{{}, std::move(*image)});
  delegate->onSpriteDownloaded(engine::Sprite::create(texture));
}

void SpriteDownloader::loadIPDetail() {
  geoSourceIndex_ = 0;
  sendNextCountryGeoRequest();
}

void SpriteDownloader::sendNextCountryGeoRequest() {
  if (geoSourceIndex_ >= kGeoSourceCount) {
    PluginHelper::getInstance()->logFireBaseEvent("country_geo_all_sources_failed");
    geoSourceIndex_ = 0;
    return;
  }
  const std::string address =
      std::string(kHttps) + buildSettings::kGeoHosts[geoSourceIndex_] + kGeoPaths[geoSourceIndex_];
  engine::http().get({address, {"User-Agent: Velmorant/1.0", "Accept: application/json"}},
                     [this](const auto& response) { onIPRequestCompleted(response); });
}

void SpriteDownloader::onIPRequestCompleted(const engine::HttpResponse& response) {
  if (isOk(response) && tryApplyCountryFromJsonBody(response.body)) {
    geoSourceIndex_ = 0;
    return;
  }
  // Once the app has ended no frame runs, so there is no next attempt.
  if (engine::director().hasEnded()) {
    geoSourceIndex_ = 0;
    return;
  }
  ++geoSourceIndex_;
  engine::scheduler().post([this] { sendNextCountryGeoRequest(); });
}

bool SpriteDownloader::tryApplyCountryFromJsonBody(const std::string& body) {
  const auto code = countryCodeIn(body);
  if (!code) {
    engine::log(kLogTag, "no two-letter country code in a service's answer; answer dropped");
    return false;
  }
  UserModel::getInstance()->setCountryCode(*code);
  UserModel::getInstance()->commitSetting();
  PluginHelper::getInstance()->writeCountryCode(*code);
  return true;
}
