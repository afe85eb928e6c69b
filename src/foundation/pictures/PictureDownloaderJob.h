#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Bitmap.h"
#include "foundation/jobs/Job.h"

namespace varnock {

// Gets null when there is no picture to be had. It may be called up to 100 s later, so it should
// hold scene objects by Ref.
using PictureCallback = std::function<void(BitmapPtr picture)>;

// One picture, from the cache when it is there and else from the web, and then into the cache.
class PictureDownloaderJob : public std::enable_shared_from_this<PictureDownloaderJob> {
 public:
  // The address is used when there is one, else the user id.
  std::string m_AvatarURL;
  std::string m_FacebookID;
  // Not called for data that is no picture, or is the placeholder.
  PictureCallback callback;

  void StartDownload();
  // Null once the job is over and nobody else holds it.
  JobPtr DownloaderJob() const { return job_.lock(); }
  bool IsUnderWay() const { return !isOver_ && !job_.expired(); }

  // "" for an empty id.
  static std::string GetFacebookPictureURLFromID(const std::string& facebookID);
  // Makes the cache's folder when it is missing.
  static std::filesystem::path CacheFileOf(const std::string& url);
  // The placeholder that picture loaders give for bad data: a red question mark on white.
  static std::string_view QuestionMarkPNG();
  static bool IsBogus(std::string_view imageBytes) { return imageBytes == QuestionMarkPNG(); }

 private:
  static Routine LoadImage(std::shared_ptr<PictureDownloaderJob> download);
  void Deliver(BitmapPtr picture);
  void OnDownloadComplete();

  std::weak_ptr<Job> job_;  // it owns this object, through its routine
  bool isOver_ = false;
};

}  // namespace varnock
