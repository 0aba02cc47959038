/*
 * Toggles the farm's clear view and, when their objects start, sets up a branch's sorting layer
 * and the see-through trigger.
 */
#include "farm/screens/camera_helpers.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/render/renderer.h"
#include "farm/farm_game_director.h"

namespace marl {

void Farm_CameraMode::OpenCameraMode() {
  // A tap during a slide is dropped, so a new tween is not started on a panel that is still
  // moving.
  if (IsTweening(_moveUIControlLeft.panel) || IsTweening(_moveUIControlRight.panel)) return;
  isCameraMode = !isCameraMode;
  // The loop runs over copies, but each copy's Ref still points at the real panel.
  for (const MoveUIControl& side : {_moveUIControlLeft, _moveUIControlRight}) {
    TweenAnchoredPosition(*side.panel, Axis::kX, isCameraMode ? side.EndPoSX : side.StartPosX,
                          isCameraMode ? HideSpeed : ShowSpeed);
  }
  Farm_GameDirector::UpdateTouchLayers(false);
  OnCameraModeBtn();
}

void Farm_CameraSortOrder::Start() {
  for (const Ref<Renderer>& renderer : object().GetAllInChildren<Renderer>()) renderer->sorting_layer = SetSortingLayer;
}

void Farm_CameraTransparencyManager::Start() {
  if (!IsControlOthetMaterial) AddTrigger(1);
  Rovo_CameraTransparencySensor::Start();
}

}  // namespace marl
