// The string table, part one: scene, object and tag names the game finds things by.
#pragma once

namespace hf::strings {

// Scene names by build index.
inline constexpr const char* kSceneMenu = "Menu";
inline constexpr const char* kSceneMatch = "Match";
inline constexpr const char* kSceneEditor = "Editor";

// Object names found at creation.
inline constexpr const char* kGameStateObject = "GameManager";
inline constexpr const char* kSharedSoundObject = "SoundManager";
inline constexpr const char* kCameraObject = "Main Camera";
inline constexpr const char* kBackgroundObject = "Background";
inline constexpr const char* kConsentObject = "GDPR";
inline constexpr const char* kAdManagerObject = "AdManager";
inline constexpr const char* kMatchManagerObject = "StickmanManager";
inline constexpr const char* kLeftStickObject = "JoystickLeft";
inline constexpr const char* kRightStickObject = "JoystickRight";
inline constexpr const char* kTransitionObject = "Transition";
inline constexpr const char* kBombGateObject = "BombGate";
inline constexpr const char* kMapEditHost = "mapEdit";
inline constexpr const char* kMapEditFloor = "LevelFloor";

// Tags by role.
inline constexpr const char* kTagHead = "Head";
inline constexpr const char* kTagLimb = "Limb";
inline constexpr const char* kTagSmallLimb = "SmallLimb";
inline constexpr const char* kTagWeapon = "Weapon";
inline constexpr const char* kTagGround = "Ground";
inline constexpr const char* kTagBounceGround = "BounceGround";
inline constexpr const char* kTagProp = "Prop";
inline constexpr const char* kTagBlock = "Block";
inline constexpr const char* kTagLava = "Lava";
inline constexpr const char* kTagRunOver = "RunOver";
// Surfaces a grappling hook cannot hold, and two more it holds beside the ground and blocks.
inline constexpr const char* kTagNonGrip = "NonGrip";
inline constexpr const char* kTagGrip = "Grip";
inline constexpr const char* kTagGripHold = "GripHold";

// Object names of the match scene.
inline constexpr const char* kBlackTransitionObject = "BlackTransition";
inline constexpr const char* kAfterMatchObject = "AfterMatch";

// Object names of the menu scene: the set-up page's controls that the menu's touch dispatcher
// finds by name, and the marks of a weapon cell.
inline constexpr const char* kMenuWeaponLeft = "WeaponButtonLeft";
inline constexpr const char* kMenuWeaponRight = "WeaponButtonRight";
inline constexpr const char* kMenuHeart = "HealthHeart";
inline constexpr const char* kMenuOutlineLeft = "OutlineSwitchLeft";
inline constexpr const char* kMenuOutlineRight = "OutlineSwitchRight";
inline constexpr const char* kMenuRandomSame = "RandomSameSwitch";
inline constexpr const char* kMenuLeftUser = "LeftSticksSwitch";
inline constexpr const char* kMenuSkinLeft = "SkinButtonLeft";
inline constexpr const char* kMenuSkinRight = "SkinButtonRight";
inline constexpr const char* kMenuColourLeft = "ColourButtonLeft";      // one part per tap
inline constexpr const char* kMenuColourRight = "ColourButtonRight";
inline constexpr const char* kMenuColourAllLeft = "AllColourButtonLeft";  // the whole fighter
inline constexpr const char* kMenuColourAllRight = "AllColourButtonRight";
inline constexpr const char* kMenuPreviewLeft = "PreviewFighterLeft";
inline constexpr const char* kMenuPreviewRight = "PreviewFighterRight";
inline constexpr const char* kMenuItemCells = "ItemCells";
inline constexpr const char* kMenuCancelCell = "CancelCell";
inline constexpr const char* kMenuEditor = "EditorButton";
// The set-up page's four link badges.
inline constexpr const char* kMenuLinkBadges[4] = {"LinkBadgeYoutube", "LinkBadgeTwitter", "LinkBadgeInstagram",
                                                   "LinkBadgeTiktok"};
inline constexpr const char* kTagItemCell = "ItemCell";
inline constexpr const char* kTagBodyPart = "BodyPart";
inline constexpr const char* kMenuCellPrice = "Price";
inline constexpr const char* kMenuCellLevel = "Level";
// The rules panel's switches, found by name under a touch.
inline constexpr const char* kRulesKnockOutSwitch = "KnockOutSwitch";
inline constexpr const char* kRulesGravitySwitch = "GravitySwitch";
inline constexpr const char* kRulesShieldSwitch = "ShieldSwitch";
inline constexpr const char* kRulesBulletsSwitch = "BulletsSwitch";

// The level editor's scene objects found by name.
inline constexpr const char* kEditorManagerObject = "EditorManager";
inline constexpr const char* kEditorWaterObject = "Water";
inline constexpr const char* kEditorTileRoot = "Tiles";

}  // namespace hf::strings
