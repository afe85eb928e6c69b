#pragma once

#include "engine/GameObject.h"

namespace varnock {

// Brings the particles of its object, and of all below it, to the foreground layer.
class ParticleSortLayerScript : public Component {
  void Start() override;
};

// A development aid that shows a text file of the working folder in the log.
class HandleTextFile : public Component {
 public:
  // Does nothing when there is no such file.
  static void ReadString();
  static void WriteString();

 private:
  void Start() override { ReadString(); }
};

// Markers that a scene may carry. They do nothing.
class ImageCompareScript : public Component {};
class ResizeUIRootManualHeight : public Component {};

}  // namespace varnock
