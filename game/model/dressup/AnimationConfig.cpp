/*
 * Builds one shared, constant record for each animation clip of the table and lists the records
 * through All. Each constant goes through Make or MakeWithSound, which join a model and a file
 * with "@" into the last constructor argument. The two-argument Make takes the clip's name as the
 * file; the three-argument one serves clips whose file has another name, often shared by several
 * clips. The constants are made during start-up, and All copies their pointers at its first call,
 * so that call has to come after them.
 */
#include "game/model/dressup/AnimationConfig.h"

#include <string>

namespace Game {

namespace {

// Joins model and file with "@", so clip "fly_start" of model "cupid" in file "fly" gives
// "cupid@fly". Use this form when the clip's name is not the file's name, as when several clips
// come under one file. The three arguments are plain strings in the order clip, model, file, and
// the compiler cannot notice two of them swapped.
AnimationConfig::Entry Make(const std::string& clip, const std::string& model, const std::string& file)
{
    // The pointee is const, so holders of an entry share one record and cannot change it through
    // the entry. The helpers pass WrapMode::Once for every clip, also for those named cycle or
    // standby: the record itself does not ask for a loop, whatever the clip's name says.
    return std::make_shared<const Quorvane::QzAnimationData>(clip, "", Engine::WrapMode::Once, 0.0f,
                                                             model + "@" + file);
}

// Covers a clip whose file carries the clip's own name: "dance_01" with "player" gives
// "player@dance_01". The overload is picked by the number of arguments alone, so dropping the
// third one from a shared-file entry still compiles but changes the result, for FLY_START_CUPID
// from "cupid@fly" to "cupid@fly_start".
AnimationConfig::Entry Make(const std::string& clip, const std::string& model) { return Make(clip, model, clip); }

// Takes the sound in the place where the three-argument Make takes the file, and the file is fixed
// to the clip's name. Writing Make instead of MakeWithSound would therefore compile and turn the
// sound path into the file part, giving "player@sound_effect/kiss_practice_air" for the air kiss.
// There is no helper for a clip that has both a sound and a shared file.
AnimationConfig::Entry MakeWithSound(const std::string& clip, const std::string& model, const std::string& sound)
{
    return std::make_shared<const Quorvane::QzAnimationData>(clip, sound, Engine::WrapMode::Once, 0.0f,
                                                             model + "@" + clip);
}

} // namespace

// One translation unit, so the entries are made in the order written.
const AnimationConfig::Entry AnimationConfig::DANCE_STANDBY_PLAYER = Make("dance_standby", "player");
// The constant names follow one rule: the clip in capitals, then the model. DANCE_01_PLAYER is
// clip "dance_01" of model "player" and yields "player@dance_01". Where a third argument is given,
// the file does not show in the constant's name, so it has to be read from the call. The name has
// no effect at run time; only the strings reach the record.
const AnimationConfig::Entry AnimationConfig::DANCE_01_PLAYER = Make("dance_01", "player");
const AnimationConfig::Entry AnimationConfig::DANCE_02_PLAYER = Make("dance_02", "player");
const AnimationConfig::Entry AnimationConfig::DANCE_03_PLAYER = Make("dance_03", "player");
const AnimationConfig::Entry AnimationConfig::DANCE_04_PLAYER = Make("dance_04", "player");
const AnimationConfig::Entry AnimationConfig::DANCE_05_PLAYER = Make("dance_05", "player");
// Of the du_ clips of "player" only du_standby and du_top also exist for "player01". The three
// poses and du_bottom belong to this model alone, so code that picks the model at run time cannot
// simply put PLAYER01 in place of PLAYER for this group.
const AnimationConfig::Entry AnimationConfig::DU_STANDBY_PLAYER = Make("du_standby", "player");
const AnimationConfig::Entry AnimationConfig::DU_POSE01_PLAYER = Make("du_pose01", "player");
const AnimationConfig::Entry AnimationConfig::DU_BOTTOM_PLAYER = Make("du_bottom", "player");
const AnimationConfig::Entry AnimationConfig::DU_POSE02_PLAYER = Make("du_pose02", "player");
const AnimationConfig::Entry AnimationConfig::DU_TOP_PLAYER = Make("du_top", "player");
const AnimationConfig::Entry AnimationConfig::DU_POSE03_PLAYER = Make("du_pose03", "player");
const AnimationConfig::Entry AnimationConfig::FACE_EYEBLACK_LEFT_PLAYER = Make("face_eyeblack_left", "player");
const AnimationConfig::Entry AnimationConfig::FACE_EYEBLACK_RIGHT_PLAYER = Make("face_eyeblack_right", "player");
// Eight face clips are found under both models: standby, hi, look, no, nod, openeye, see and sing.
// The others of this block, such as face_pain and face_perfume, are for "player" only, and a
// choice by model needs a substitute for them.
const AnimationConfig::Entry AnimationConfig::FACE_STANDBY_PLAYER = Make("face_standby", "player");
const AnimationConfig::Entry AnimationConfig::FACE_HAPPYLOOK_PLAYER = Make("face_happylook", "player");
const AnimationConfig::Entry AnimationConfig::FACE_HI_PLAYER = Make("face_hi", "player");
const AnimationConfig::Entry AnimationConfig::FACE_LOOK_PLAYER = Make("face_look", "player");
const AnimationConfig::Entry AnimationConfig::FACE_NO_PLAYER = Make("face_no", "player");
const AnimationConfig::Entry AnimationConfig::FACE_NOD_PLAYER = Make("face_nod", "player");
const AnimationConfig::Entry AnimationConfig::FACE_OPENEYE_PLAYER = Make("face_openeye", "player");
const AnimationConfig::Entry AnimationConfig::FACE_PAIN_PLAYER = Make("face_pain", "player");
const AnimationConfig::Entry AnimationConfig::FACE_PERFUME_PLAYER = Make("face_perfume", "player");
const AnimationConfig::Entry AnimationConfig::FACE_SEE_PLAYER = Make("face_see", "player");
const AnimationConfig::Entry AnimationConfig::FACE_SING_PLAYER = Make("face_sing", "player");
const AnimationConfig::Entry AnimationConfig::FACE_ZHENGMIAN_PLAYER = Make("face_zhengmian", "player");
// The rider and the bicycle are separate models with separate entries. The bicycle's own clips are
// called gym_up, gym_down and gym_riding02, without the word "bicycle", so its entry cannot be had
// from "gym_bicycle_up" by exchanging the model alone.
const AnimationConfig::Entry AnimationConfig::GYM_BICYCLE_UP_PLAYER = Make("gym_bicycle_up", "player");
const AnimationConfig::Entry AnimationConfig::GYM_BICYCLE_DOWN_PLAYER = Make("gym_bicycle_down", "player");
// The 02 is part of the clip's name and not a count: the table holds no riding clip with another
// number, for the rider or for the bicycle.
const AnimationConfig::Entry AnimationConfig::GYM_BICYCLE_RIDING02_PLAYER = Make("gym_bicycle_riding02", "player");
// Two dumbbell clips stand side by side, "gym_dumbbell" and "gym_dumbbell01". They are different
// names and give different file strings; "player01" has only the one ending in 01, which makes
// that the one to use in code common to both models.
const AnimationConfig::Entry AnimationConfig::GYM_DUMBBELL_PLAYER = Make("gym_dumbbell", "player");
const AnimationConfig::Entry AnimationConfig::GYM_DUMBBELL01_PLAYER = Make("gym_dumbbell01", "player");
// Easily confused with GYM_HULA_HOOP further down, which is made of the same words cut elsewhere.
// This one is clip "gym_hula_hoop" of "player", giving "player@gym_hula_hoop"; the other is clip
// "gym" of model "hula_hoop", giving "hula_hoop@gym". Both constants have the same type, so using
// the wrong one compiles.
const AnimationConfig::Entry AnimationConfig::GYM_HULA_HOOP_PLAYER = Make("gym_hula_hoop", "player");
const AnimationConfig::Entry AnimationConfig::GYM_STANDBY_PLAYER = Make("gym_standby", "player");
const AnimationConfig::Entry AnimationConfig::GYM_BODYBUILDING01_PLAYER = Make("gym_bodybuilding01", "player");
const AnimationConfig::Entry AnimationConfig::GYM_BODYBUILDING02_PLAYER = Make("gym_bodybuilding02", "player");
const AnimationConfig::Entry AnimationConfig::GYM_BODYBUILDING03_PLAYER = Make("gym_bodybuilding03", "player");
const AnimationConfig::Entry AnimationConfig::PRACTICE_KISS_STANDBY_PLAYER = Make("practice_kiss_standby", "player");
const AnimationConfig::Entry AnimationConfig::PRACTICE_KISS_POSE01_PLAYER = Make("practice_kiss_pose01", "player");
const AnimationConfig::Entry AnimationConfig::PRACTICE_KISS_POSE02_PLAYER = Make("practice_kiss_pose02", "player");
// Clip and sound use the same words in another order: the clip is "practice_kiss_air", the sound
// "kiss_practice_air" in the folder "sound_effect". The sound is spelt out in full because it
// cannot be formed by putting the folder in front of the clip name.
const AnimationConfig::Entry AnimationConfig::PRACTICE_KISS_AIR_PLAYER =
    MakeWithSound("practice_kiss_air", "player", "sound_effect/kiss_practice_air");
const AnimationConfig::Entry AnimationConfig::PRACTICE_KISS_PILLOW_PLAYER =
    MakeWithSound("practice_kiss_pillow", "player", "sound_effect/kiss_practice_pillow");
// The sounds without an ending belong to "player"; the same three kisses of "player01" use paths
// ending in "_b". Copying an entry from one model to the other therefore means changing the sound
// as well as the model.
const AnimationConfig::Entry AnimationConfig::PRACTICE_KISS_HAND_PLAYER =
    MakeWithSound("practice_kiss_hand", "player", "sound_effect/kiss_practice_hand");
const AnimationConfig::Entry AnimationConfig::HAND01_PLAYER = Make("hand01", "player");
const AnimationConfig::Entry AnimationConfig::HAND02_PLAYER = Make("hand02", "player");
// A photo pose is spread over three models. For pose 01 of this player they are
// "player@photo_pose01", "cam@player_photo_pose01" and "phone@player_photo_pose01": in the last
// two the performer moves into the clip's name. When a pose is added or renumbered, the other two
// entries have to keep the same number to stay a set.
const AnimationConfig::Entry AnimationConfig::PHOTO_POSE01_PLAYER = Make("photo_pose01", "player");
const AnimationConfig::Entry AnimationConfig::PHOTO_POSE02_PLAYER = Make("photo_pose02", "player");
const AnimationConfig::Entry AnimationConfig::PHOTO_POSE03_PLAYER = Make("photo_pose03", "player");
// The standby has a partner on "cam" but not on "phone", which has the three numbered poses only.
// A loop over the models for all four photo clips has to leave the phone out for this one.
const AnimationConfig::Entry AnimationConfig::PHOTO_STANDBY_PLAYER = Make("photo_standby", "player");
// The first fifteen clips of DATE_KISS01, from standby to turnback, come in four parallel sets:
// kiss 01 and 02 for "player" and for "player01". Within them the endings are identical, so an
// entry can be exchanged for the one with the other kiss number or the other model. The "less" and
// "main" variants below do not have that property.
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_STANDBY_PLAYER = Make("date_kiss01_standby", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_POSE01_PLAYER = Make("date_kiss01_pose01", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_POSE02_PLAYER = Make("date_kiss01_pose02", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_START_PLAYER = Make("date_kiss01_start", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_CYCLE_PLAYER = Make("date_kiss01_cycle", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_TURN_PLAYER = Make("date_kiss01_turn", "player");
// Chocolate, flower and ice are the flirts that have a prop model of their own. The prop's clip is
// just "date_kiss01_flirt", since the model already tells which gift it is: the flower flirt of
// kiss 01 is "player@date_kiss01_flirt_flower" with "flower@date_kiss01_flirt".
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_CHOCOLATE_PLAYER =
    Make("date_kiss01_flirt_chocolate", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_FLOWER_PLAYER =
    Make("date_kiss01_flirt_flower", "player");
// The plain clip is called handkiss for both models. In the variants with "less" and "main" only
// "player" keeps that word, and "player01" has kisshand instead, so the variant's name cannot
// always be formed by adding an ending to this one.
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_HANDKISS_PLAYER =
    Make("date_kiss01_flirt_handkiss", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_ICE_PLAYER = Make("date_kiss01_flirt_ice", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_AIRKISS_PLAYER =
    Make("date_kiss01_flirt_airkiss", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_HANDINHAND_PLAYER =
    Make("date_kiss01_flirt_handinhand", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_EMBARRASSED_PLAYER =
    Make("date_kiss01_flirt_embarrassed", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_EMBARRASSED_CYCLE_PLAYER =
    Make("date_kiss01_flirt_embarrassed_cycle", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_TURNBACK_PLAYER = Make("date_kiss01_turnback", "player");
// From here the fifteen endings repeat with 02 in place of 01. The two families share no record
// and no file string, so a change meant for both kisses has to be made in both places.
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_STANDBY_PLAYER = Make("date_kiss02_standby", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_POSE01_PLAYER = Make("date_kiss02_pose01", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_POSE02_PLAYER = Make("date_kiss02_pose02", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_START_PLAYER = Make("date_kiss02_start", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_CYCLE_PLAYER = Make("date_kiss02_cycle", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_TURN_PLAYER = Make("date_kiss02_turn", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_CHOCOLATE_PLAYER =
    Make("date_kiss02_flirt_chocolate", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_FLOWER_PLAYER =
    Make("date_kiss02_flirt_flower", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_HANDKISS_PLAYER =
    Make("date_kiss02_flirt_handkiss", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_ICE_PLAYER = Make("date_kiss02_flirt_ice", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_AIRKISS_PLAYER =
    Make("date_kiss02_flirt_airkiss", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_HANDINHAND_PLAYER =
    Make("date_kiss02_flirt_handinhand", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_EMBARRASSED_PLAYER =
    Make("date_kiss02_flirt_embarrassed", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_EMBARRASSED_CYCLE_PLAYER =
    Make("date_kiss02_flirt_embarrassed_cycle", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_TURNBACK_PLAYER = Make("date_kiss02_turnback", "player");
// A variant ends in "less" or "main", placed after the whole clip name. For "player" these
// variants exist for kiss 01 only; "player01" has them for both kisses. A kiss 02 variant of this
// model has no constant to name, so a choice by kiss number has to check the model first.
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_TURN_LESS_PLAYER = Make("date_kiss01_turn_less", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_TURN_MAIN_PLAYER = Make("date_kiss01_turn_main", "player");
// Start, cycle, turn and turnback have a less and a main clip, but standby, pose01 and pose02 do
// not, for either model. Code that plays a variant still has to take its standby and poses from
// the plain entries.
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_START_LESS_PLAYER = Make("date_kiss01_start_less", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_START_MAIN_PLAYER = Make("date_kiss01_start_main", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_CYCLE_LESS_PLAYER = Make("date_kiss01_cycle_less", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_CYCLE_MAIN_PLAYER = Make("date_kiss01_cycle_main", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_TURNBACK_LESS_PLAYER =
    Make("date_kiss01_turnback_less", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_TURNBACK_MAIN_PLAYER =
    Make("date_kiss01_turnback_main", "player");
// For "player" this reaction has a less clip and no main one, while its cycle has both. In the
// sets of "player01" both parts have both variants. Code that chooses between less and main
// therefore has to treat the main side of this clip as a special case when the model is "player".
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_EMBARRASSED_LESS_PLAYER =
    Make("date_kiss01_flirt_embarrassed_less", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_EMBARRASSED_CYCLE_LESS_PLAYER =
    Make("date_kiss01_flirt_embarrassed_cycle_less", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_EMBARRASSED_CYCLE_MAIN_PLAYER =
    Make("date_kiss01_flirt_embarrassed_cycle_main", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_AIRKISS_LESS_PLAYER =
    Make("date_kiss01_flirt_airkiss_less", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_AIRKISS_MAIN_PLAYER =
    Make("date_kiss01_flirt_airkiss_main", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_CHOCOLATE_LESS_PLAYER =
    Make("date_kiss01_flirt_chocolate_less", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_CHOCOLATE_MAIN_PLAYER =
    Make("date_kiss01_flirt_chocolate_main", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_FLOWER_LESS_PLAYER =
    Make("date_kiss01_flirt_flower_less", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_FLOWER_MAIN_PLAYER =
    Make("date_kiss01_flirt_flower_main", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_ICE_LESS_PLAYER =
    Make("date_kiss01_flirt_ice_less", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_ICE_MAIN_PLAYER =
    Make("date_kiss01_flirt_ice_main", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_HANDINHAND_LESS_PLAYER =
    Make("date_kiss01_flirt_handinhand_less", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_HANDINHAND_MAIN_PLAYER =
    Make("date_kiss01_flirt_handinhand_main", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_HANDKISS_LESS_PLAYER =
    Make("date_kiss01_flirt_handkiss_less", "player");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_HANDKISS_MAIN_PLAYER =
    Make("date_kiss01_flirt_handkiss_main", "player");
// The second set of clips, for model "player01", starts here. "player" is the beginning of
// "player01", so anything that sorts file strings by model has to compare up to the "@":
// "player01@dance_standby" begins with "player" but not with "player@". The six dance clips match
// those of the first model.
const AnimationConfig::Entry AnimationConfig::DANCE_STANDBY_PLAYER01 = Make("dance_standby", "player01");
const AnimationConfig::Entry AnimationConfig::DANCE_01_PLAYER01 = Make("dance_01", "player01");
const AnimationConfig::Entry AnimationConfig::DANCE_02_PLAYER01 = Make("dance_02", "player01");
const AnimationConfig::Entry AnimationConfig::DANCE_03_PLAYER01 = Make("dance_03", "player01");
const AnimationConfig::Entry AnimationConfig::DANCE_04_PLAYER01 = Make("dance_04", "player01");
const AnimationConfig::Entry AnimationConfig::DANCE_05_PLAYER01 = Make("dance_05", "player01");
const AnimationConfig::Entry AnimationConfig::DU_OK_PLAYER01 = Make("du_ok", "player01");
const AnimationConfig::Entry AnimationConfig::DU_SHOES_PLAYER01 = Make("du_shoes", "player01");
const AnimationConfig::Entry AnimationConfig::DU_STANDBY_PLAYER01 = Make("du_standby", "player01");
const AnimationConfig::Entry AnimationConfig::DU_TOP_PLAYER01 = Make("du_top", "player01");
const AnimationConfig::Entry AnimationConfig::FACE_HI_PLAYER01 = Make("face_hi", "player01");
// Hi and hid differ by one letter, as do look and lookd below, and all four are entries with file
// strings of their own. A typing slip between them compiles and picks another clip without any
// message.
const AnimationConfig::Entry AnimationConfig::FACE_HID_PLAYER01 = Make("face_hid", "player01");
const AnimationConfig::Entry AnimationConfig::FACE_LOOK_PLAYER01 = Make("face_look", "player01");
const AnimationConfig::Entry AnimationConfig::FACE_LOOKD_PLAYER01 = Make("face_lookd", "player01");
const AnimationConfig::Entry AnimationConfig::FACE_NO_PLAYER01 = Make("face_no", "player01");
const AnimationConfig::Entry AnimationConfig::FACE_NOD_PLAYER01 = Make("face_nod", "player01");
const AnimationConfig::Entry AnimationConfig::FACE_OPENEYE_PLAYER01 = Make("face_openeye", "player01");
const AnimationConfig::Entry AnimationConfig::FACE_SEE_PLAYER01 = Make("face_see", "player01");
const AnimationConfig::Entry AnimationConfig::FACE_SING_PLAYER01 = Make("face_sing", "player01");
const AnimationConfig::Entry AnimationConfig::FACE_STANDBY_PLAYER01 = Make("face_standby", "player01");
const AnimationConfig::Entry AnimationConfig::FACE_STOP_PLAYER01 = Make("face_stop", "player01");
const AnimationConfig::Entry AnimationConfig::FACE_HAPPYSEE_PLAYER01 = Make("face_happysee", "player01");
// Both models have the same three riding clips, but the bicycle has a single set, "gym_up",
// "gym_down" and "gym_riding02", with no player in the name. The bicycle's entry is thus the same
// whichever player rides.
const AnimationConfig::Entry AnimationConfig::GYM_BICYCLE_UP_PLAYER01 = Make("gym_bicycle_up", "player01");
const AnimationConfig::Entry AnimationConfig::GYM_BICYCLE_DOWN_PLAYER01 = Make("gym_bicycle_down", "player01");
const AnimationConfig::Entry AnimationConfig::GYM_BICYCLE_RIDING02_PLAYER01 = Make("gym_bicycle_riding02", "player01");
const AnimationConfig::Entry AnimationConfig::GYM_BODYBUILDING01_PLAYER01 = Make("gym_bodybuilding01", "player01");
const AnimationConfig::Entry AnimationConfig::GYM_BODYBUILDING02_PLAYER01 = Make("gym_bodybuilding02", "player01");
const AnimationConfig::Entry AnimationConfig::GYM_BODYBUILDING03_PLAYER01 = Make("gym_bodybuilding03", "player01");
const AnimationConfig::Entry AnimationConfig::GYM_DUMBBELL01_PLAYER01 = Make("gym_dumbbell01", "player01");
const AnimationConfig::Entry AnimationConfig::GYM_STANDBY_PLAYER01 = Make("gym_standby", "player01");
const AnimationConfig::Entry AnimationConfig::PRACTICE_KISS_STANDBY_PLAYER01 =
    Make("practice_kiss_standby", "player01");
const AnimationConfig::Entry AnimationConfig::PRACTICE_KISS_POSE01_PLAYER01 = Make("practice_kiss_pose01", "player01");
const AnimationConfig::Entry AnimationConfig::PRACTICE_KISS_POSE02_PLAYER01 = Make("practice_kiss_pose02", "player01");
// The clip name is the same as for "player"; only the model and the sound differ. Here the sound
// is "sound_effect/kiss_practice_air_b", so the "_b" marks the sound and must not be added to the
// clip, which would change the file string to "player01@practice_kiss_air_b".
const AnimationConfig::Entry AnimationConfig::PRACTICE_KISS_AIR_PLAYER01 =
    MakeWithSound("practice_kiss_air", "player01", "sound_effect/kiss_practice_air_b");
const AnimationConfig::Entry AnimationConfig::PRACTICE_KISS_PILLOW_PLAYER01 =
    MakeWithSound("practice_kiss_pillow", "player01", "sound_effect/kiss_practice_pillow_b");
const AnimationConfig::Entry AnimationConfig::PRACTICE_KISS_HAND_PLAYER01 =
    MakeWithSound("practice_kiss_hand", "player01", "sound_effect/kiss_practice_hand_b");
const AnimationConfig::Entry AnimationConfig::PHOTO_POSE01_PLAYER01 = Make("photo_pose01", "player01");
const AnimationConfig::Entry AnimationConfig::PHOTO_POSE02_PLAYER01 = Make("photo_pose02", "player01");
const AnimationConfig::Entry AnimationConfig::PHOTO_POSE03_PLAYER01 = Make("photo_pose03", "player01");
const AnimationConfig::Entry AnimationConfig::PHOTO_STANDBY_PLAYER01 = Make("photo_standby", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_STANDBY_PLAYER01 = Make("date_kiss01_standby", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_POSE01_PLAYER01 = Make("date_kiss01_pose01", "player01");
// This pose has an extra partner on the phone, PLAYER01_DATE_KISS01_POSE02_PHONE with
// "phone@player01_date_kiss01_pose02". The same pose of "player" and the kiss 02 pose of either
// model have none.
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_POSE02_PLAYER01 = Make("date_kiss01_pose02", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_START_PLAYER01 = Make("date_kiss01_start", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_CYCLE_PLAYER01 = Make("date_kiss01_cycle", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_TURN_PLAYER01 = Make("date_kiss01_turn", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_CHOCOLATE_PLAYER01 =
    Make("date_kiss01_flirt_chocolate", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_FLOWER_PLAYER01 =
    Make("date_kiss01_flirt_flower", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_HANDKISS_PLAYER01 =
    Make("date_kiss01_flirt_handkiss", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_ICE_PLAYER01 =
    Make("date_kiss01_flirt_ice", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_AIRKISS_PLAYER01 =
    Make("date_kiss01_flirt_airkiss", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_HANDINHAND_PLAYER01 =
    Make("date_kiss01_flirt_handinhand", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_EMBARRASSED_PLAYER01 =
    Make("date_kiss01_flirt_embarrassed", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_EMBARRASSED_CYCLE_PLAYER01 =
    Make("date_kiss01_flirt_embarrassed_cycle", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_TURNBACK_PLAYER01 = Make("date_kiss01_turnback", "player01");
// This is the last of the four plain sets. Its file strings differ from the kiss 01 set in one
// digit, "player01@date_kiss02_standby" against "player01@date_kiss01_standby", which is easy to
// overlook when entries are copied from one set to the other.
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_STANDBY_PLAYER01 = Make("date_kiss02_standby", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_POSE01_PLAYER01 = Make("date_kiss02_pose01", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_POSE02_PLAYER01 = Make("date_kiss02_pose02", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_START_PLAYER01 = Make("date_kiss02_start", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_CYCLE_PLAYER01 = Make("date_kiss02_cycle", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_TURN_PLAYER01 = Make("date_kiss02_turn", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_CHOCOLATE_PLAYER01 =
    Make("date_kiss02_flirt_chocolate", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_FLOWER_PLAYER01 =
    Make("date_kiss02_flirt_flower", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_HANDKISS_PLAYER01 =
    Make("date_kiss02_flirt_handkiss", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_ICE_PLAYER01 =
    Make("date_kiss02_flirt_ice", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_AIRKISS_PLAYER01 =
    Make("date_kiss02_flirt_airkiss", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_HANDINHAND_PLAYER01 =
    Make("date_kiss02_flirt_handinhand", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_EMBARRASSED_PLAYER01 =
    Make("date_kiss02_flirt_embarrassed", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_EMBARRASSED_CYCLE_PLAYER01 =
    Make("date_kiss02_flirt_embarrassed_cycle", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_TURNBACK_PLAYER01 = Make("date_kiss02_turnback", "player01");
// For this model the variants come in twelve pairs per kiss, from cycle to kisshand, with a less
// and a main clip in each. No pair is incomplete, so a less entry can be turned into its main one
// by the last word of the clip's name alone.
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_CYCLE_LESS_PLAYER01 =
    Make("date_kiss01_cycle_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_CYCLE_MAIN_PLAYER01 =
    Make("date_kiss01_cycle_main", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_START_LESS_PLAYER01 =
    Make("date_kiss01_start_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_START_MAIN_PLAYER01 =
    Make("date_kiss01_start_main", "player01");
// The order of the pairs is not the one used for "player", where turn comes first and cycle third.
// Pairs have to be matched by name; taking the nth entry of one model for the nth of the other
// would mix up turns and cycles.
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_TURN_LESS_PLAYER01 =
    Make("date_kiss01_turn_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_TURN_MAIN_PLAYER01 =
    Make("date_kiss01_turn_main", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_TURNBACK_LESS_PLAYER01 =
    Make("date_kiss01_turnback_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_TURNBACK_MAIN_PLAYER01 =
    Make("date_kiss01_turnback_main", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_AIRKISS_LESS_PLAYER01 =
    Make("date_kiss01_flirt_airkiss_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_AIRKISS_MAIN_PLAYER01 =
    Make("date_kiss01_flirt_airkiss_main", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_CHOCOLATE_LESS_PLAYER01 =
    Make("date_kiss01_flirt_chocolate_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_CHOCOLATE_MAIN_PLAYER01 =
    Make("date_kiss01_flirt_chocolate_main", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_EMBARRASSED_LESS_PLAYER01 =
    Make("date_kiss01_flirt_embarrassed_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_EMBARRASSED_MAIN_PLAYER01 =
    Make("date_kiss01_flirt_embarrassed_main", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_EMBARRASSED_CYCLE_LESS_PLAYER01 =
    Make("date_kiss01_flirt_embarrassed_cycle_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_EMBARRASSED_CYCLE_MAIN_PLAYER01 =
    Make("date_kiss01_flirt_embarrassed_cycle_main", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_FLOWER_LESS_PLAYER01 =
    Make("date_kiss01_flirt_flower_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_FLOWER_MAIN_PLAYER01 =
    Make("date_kiss01_flirt_flower_main", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_HANDINHAND_LESS_PLAYER01 =
    Make("date_kiss01_flirt_handinhand_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_HANDINHAND_MAIN_PLAYER01 =
    Make("date_kiss01_flirt_handinhand_main", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_ICE_LESS_PLAYER01 =
    Make("date_kiss01_flirt_ice_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_ICE_MAIN_PLAYER01 =
    Make("date_kiss01_flirt_ice_main", "player01");
// To reach this entry from the plain clip two things change: handkiss becomes kisshand, and the
// ending is added. Forming "date_kiss01_flirt_handkiss_less" for "player01" gives a name that no
// entry of this model has; that name belongs to "player".
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_KISSHAND_LESS_PLAYER01 =
    Make("date_kiss01_flirt_kisshand_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_KISSHAND_MAIN_PLAYER01 =
    Make("date_kiss01_flirt_kisshand_main", "player01");
// Kiss 02 has less and main clips for this model only. The twelve pairs and their order are the
// same as for kiss 01 above, so the two sets can be compared line by line after exchanging 01 and
// 02.
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_CYCLE_LESS_PLAYER01 =
    Make("date_kiss02_cycle_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_CYCLE_MAIN_PLAYER01 =
    Make("date_kiss02_cycle_main", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_START_LESS_PLAYER01 =
    Make("date_kiss02_start_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_START_MAIN_PLAYER01 =
    Make("date_kiss02_start_main", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_TURN_LESS_PLAYER01 =
    Make("date_kiss02_turn_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_TURN_MAIN_PLAYER01 =
    Make("date_kiss02_turn_main", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_TURNBACK_LESS_PLAYER01 =
    Make("date_kiss02_turnback_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_TURNBACK_MAIN_PLAYER01 =
    Make("date_kiss02_turnback_main", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_AIRKISS_LESS_PLAYER01 =
    Make("date_kiss02_flirt_airkiss_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_AIRKISS_MAIN_PLAYER01 =
    Make("date_kiss02_flirt_airkiss_main", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_CHOCOLATE_LESS_PLAYER01 =
    Make("date_kiss02_flirt_chocolate_less", "player01");
// The main gift clip of kiss 02 has its prop counterpart by name only under "chocolate_boyboy", as
// "date_kiss02_flirt_main". The model "chololate" has a main clip for kiss 01 but not for kiss 02,
// so the prop model cannot be picked by the gift alone.
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_CHOCOLATE_MAIN_PLAYER01 =
    Make("date_kiss02_flirt_chocolate_main", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_EMBARRASSED_LESS_PLAYER01 =
    Make("date_kiss02_flirt_embarrassed_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_EMBARRASSED_MAIN_PLAYER01 =
    Make("date_kiss02_flirt_embarrassed_main", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_EMBARRASSED_CYCLE_LESS_PLAYER01 =
    Make("date_kiss02_flirt_embarrassed_cycle_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_EMBARRASSED_CYCLE_MAIN_PLAYER01 =
    Make("date_kiss02_flirt_embarrassed_cycle_main", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_FLOWER_LESS_PLAYER01 =
    Make("date_kiss02_flirt_flower_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_FLOWER_MAIN_PLAYER01 =
    Make("date_kiss02_flirt_flower_main", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_HANDINHAND_LESS_PLAYER01 =
    Make("date_kiss02_flirt_handinhand_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_HANDINHAND_MAIN_PLAYER01 =
    Make("date_kiss02_flirt_handinhand_main", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_ICE_LESS_PLAYER01 =
    Make("date_kiss02_flirt_ice_less", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_ICE_MAIN_PLAYER01 =
    Make("date_kiss02_flirt_ice_main", "player01");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_KISSHAND_LESS_PLAYER01 =
    Make("date_kiss02_flirt_kisshand_less", "player01");
// The players' own clips end here. The entries below belong to objects, cameras, the cupid and
// other figures, and the words "player" and "player01" then appear inside a clip's name or as part
// of a camera model, not as a model alone.
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_KISSHAND_MAIN_PLAYER01 =
    Make("date_kiss02_flirt_kisshand_main", "player01");
const AnimationConfig::Entry AnimationConfig::GYM_UP_BICYCLE = Make("gym_up", "bicycle");
const AnimationConfig::Entry AnimationConfig::GYM_DOWN_BICYCLE = Make("gym_down", "bicycle");
const AnimationConfig::Entry AnimationConfig::GYM_RIDING02_BICYCLE = Make("gym_riding02", "bicycle");
// Here the last word is "gym", and that is the model: the file string is "gym@player_dumbbell". It
// is not the model "dumbbell", which comes near the end of the table with the gym_boy_fat clips.
// Two entries with dumbbell in the name can therefore stand for different models.
const AnimationConfig::Entry AnimationConfig::PLAYER_DUMBBELL_GYM = Make("player_dumbbell", "gym");
const AnimationConfig::Entry AnimationConfig::PLAYER01_DUMBBELL_GYM = Make("player01_dumbbell", "gym");
// The clip is "gym" alone and the model is "hula_hoop", joined to "hula_hoop@gym". The name could
// as well be read as a clip gym_hula with a model hoop, so the call is the place to look for the
// cut. Another model, "hula", belongs to the gym_girl_hula clips.
const AnimationConfig::Entry AnimationConfig::GYM_HULA_HOOP = Make("gym", "hula_hoop");
// The pillow has one clip per player, "pillow@practice_player" and "pillow@practice_player01". The
// one to take depends on the player, unlike the bicycle's clips, which name none.
const AnimationConfig::Entry AnimationConfig::PRACTICE_PLAYER_PILLOW = Make("practice_player", "pillow");
const AnimationConfig::Entry AnimationConfig::PRACTICE_PLAYER01_PILLOW = Make("practice_player01", "pillow");
// The camera is a model as well, one per player: "camera_player" and "camera_player01". The
// performer stands in the model here, so the clip names are the same for both, whereas the photo
// camera "cam" is a single model and puts the performer into the clip, as in
// "cam@player_photo_pose01".
const AnimationConfig::Entry AnimationConfig::PRACTICE_HAND_CAMERA_PLAYER = Make("practice_hand", "camera_player");
const AnimationConfig::Entry AnimationConfig::PRACTICE_PILLOW_CAMERA_PLAYER = Make("practice_pillow", "camera_player");
const AnimationConfig::Entry AnimationConfig::PRACTICE_AIR_CAMERA_PLAYER = Make("practice_air", "camera_player");
const AnimationConfig::Entry AnimationConfig::PRACTICE_STANDBY_CAMERA_PLAYER =
    Make("practice_standby", "camera_player");
const AnimationConfig::Entry AnimationConfig::PRACTICE_HAND_CAMERA_PLAYER01 = Make("practice_hand", "camera_player01");
const AnimationConfig::Entry AnimationConfig::PRACTICE_PILLOW_CAMERA_PLAYER01 =
    Make("practice_pillow", "camera_player01");
const AnimationConfig::Entry AnimationConfig::PRACTICE_AIR_CAMERA_PLAYER01 = Make("practice_air", "camera_player01");
const AnimationConfig::Entry AnimationConfig::PRACTICE_STANDBY_CAMERA_PLAYER01 =
    Make("practice_standby", "camera_player01");
// Both the flying and the sitting standby have a file of their own, "cupid@fly_standby" and
// "cupid@sit_standby". The flying one is not part of the file "fly" that the flight clips below
// use.
const AnimationConfig::Entry AnimationConfig::FLY_STANDBY_CUPID = Make("fly_standby", "cupid");
const AnimationConfig::Entry AnimationConfig::SIT_STANDBY_CUPID = Make("sit_standby", "cupid");
// First use of the third argument: start, cycle and end of the flight are three clips with the one
// file string "cupid@fly". They remain three records, told apart by the clip. Looking a record up
// by its file string alone would match all three, so the clip has to be compared as well.
const AnimationConfig::Entry AnimationConfig::FLY_START_CUPID = Make("fly_start", "cupid", "fly");
const AnimationConfig::Entry AnimationConfig::FLY_CYCLE_CUPID = Make("fly_cycle", "cupid", "fly");
const AnimationConfig::Entry AnimationConfig::FLY_END_CUPID = Make("fly_end", "cupid", "fly");
// Win start and win cycle share "cupid@win". The table has no end clip for them, unlike the
// flight, so a caller that runs start, cycle and end for a move has to allow for a move without an
// end.
const AnimationConfig::Entry AnimationConfig::WIN_START_CUPID = Make("win_start", "cupid", "win");
const AnimationConfig::Entry AnimationConfig::WIN_CYCLE_CUPID = Make("win_cycle", "cupid", "win");
// Not part of the file "win" in spite of its name: with two arguments the file string becomes
// "cupid@win01". Adding "win" as third argument to match its neighbours would change what is asked
// for.
const AnimationConfig::Entry AnimationConfig::WIN01_CUPID = Make("win01", "cupid");
// The only sound outside the practice kisses, and the only one written with an "@":
// "sound_effect/cupid@happy". Its tail equals the file string "cupid@happy", but the two are
// separate values, and changing the clip does not carry over to the sound.
const AnimationConfig::Entry AnimationConfig::HAPPY_CUPID = MakeWithSound("happy", "cupid", "sound_effect/cupid@happy");
// Start and standby share "cupid@defeated". Here the standby does belong to the shared file, other
// than with fly_standby, so the word standby gives no hint about the file; the third argument
// decides.
const AnimationConfig::Entry AnimationConfig::DEFEATED_START_CUPID = Make("defeated_start", "cupid", "defeated");
const AnimationConfig::Entry AnimationConfig::DEFEATED_STANDBY_CUPID = Make("defeated_standby", "cupid", "defeated");
const AnimationConfig::Entry AnimationConfig::POSE01_CUPID = Make("pose01", "cupid");
const AnimationConfig::Entry AnimationConfig::POSE02_CUPID = Make("pose02", "cupid");
const AnimationConfig::Entry AnimationConfig::POSE03_CUPID = Make("pose03", "cupid");
const AnimationConfig::Entry AnimationConfig::ARCHERY_CUPID = Make("archery", "cupid");
const AnimationConfig::Entry AnimationConfig::ROCKET_CUPID = Make("rocket", "cupid");
const AnimationConfig::Entry AnimationConfig::DARTS_CUPID = Make("darts", "cupid");
const AnimationConfig::Entry AnimationConfig::STICK_CUPID = Make("stick", "cupid");
const AnimationConfig::Entry AnimationConfig::SLINGSHOT_CUPID = Make("slingshot", "cupid");
// One model, "cam", serves both players, with the performer in front of the clip's name. The four
// clips per player cover the three poses and the standby, so each photo clip of a player has its
// camera counterpart: "player@photo_standby" goes with "cam@player_photo_standby".
const AnimationConfig::Entry AnimationConfig::PLAYER_PHOTO_POSE01_CAM = Make("player_photo_pose01", "cam");
const AnimationConfig::Entry AnimationConfig::PLAYER_PHOTO_POSE02_CAM = Make("player_photo_pose02", "cam");
const AnimationConfig::Entry AnimationConfig::PLAYER_PHOTO_POSE03_CAM = Make("player_photo_pose03", "cam");
const AnimationConfig::Entry AnimationConfig::PLAYER_PHOTO_STANDBY_CAM = Make("player_photo_standby", "cam");
const AnimationConfig::Entry AnimationConfig::PLAYER01_PHOTO_POSE01_CAM = Make("player01_photo_pose01", "cam");
const AnimationConfig::Entry AnimationConfig::PLAYER01_PHOTO_POSE02_CAM = Make("player01_photo_pose02", "cam");
const AnimationConfig::Entry AnimationConfig::PLAYER01_PHOTO_POSE03_CAM = Make("player01_photo_pose03", "cam");
const AnimationConfig::Entry AnimationConfig::PLAYER01_PHOTO_STANDBY_CAM = Make("player01_photo_standby", "cam");
const AnimationConfig::Entry AnimationConfig::PLAYER_PHOTO_POSE01_PHONE = Make("player_photo_pose01", "phone");
const AnimationConfig::Entry AnimationConfig::PLAYER_PHOTO_POSE02_PHONE = Make("player_photo_pose02", "phone");
const AnimationConfig::Entry AnimationConfig::PLAYER_PHOTO_POSE03_PHONE = Make("player_photo_pose03", "phone");
const AnimationConfig::Entry AnimationConfig::PLAYER01_PHOTO_POSE01_PHONE = Make("player01_photo_pose01", "phone");
const AnimationConfig::Entry AnimationConfig::PLAYER01_PHOTO_POSE02_PHONE = Make("player01_photo_pose02", "phone");
const AnimationConfig::Entry AnimationConfig::PLAYER01_PHOTO_POSE03_PHONE = Make("player01_photo_pose03", "phone");
// The one clip of model "phone" outside the photo poses, and it exists for "player01" and kiss 01
// only. Its name holds the performer, the kiss and the pose; putting PLAYER or KISS02 into the
// constant's name gives none that exists.
const AnimationConfig::Entry AnimationConfig::PLAYER01_DATE_KISS01_POSE02_PHONE =
    Make("player01_date_kiss01_pose02", "phone");
// The model is spelt "chololate" in the string and in the constant, while the players' clips and
// the model "chocolate_boyboy" say chocolate. The string becomes the part before the "@", so
// respelling it would ask for another file: "chocolate@date_kiss01_flirt" is not
// "chololate@date_kiss01_flirt".
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_CHOLOLATE = Make("date_kiss01_flirt", "chololate");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_CHOLOLATE = Make("date_kiss02_flirt", "chololate");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_MAIN_CHOLOLATE =
    Make("date_kiss01_flirt_main", "chololate");
// Differs from DATE_KISS01_FLIRT_FLOWER_PLAYER by one word at the end, but stands for the gift and
// not the player: "flower@date_kiss01_flirt" against "player@date_kiss01_flirt_flower". The word
// flower is the model here and part of the clip there.
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_FLOWER = Make("date_kiss01_flirt", "flower");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_FLOWER = Make("date_kiss02_flirt", "flower");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_MAIN_FLOWER = Make("date_kiss01_flirt_main", "flower");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_ICE = Make("date_kiss01_flirt", "ice");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_ICE = Make("date_kiss02_flirt", "ice");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_MAIN_ICE = Make("date_kiss01_flirt_main", "ice");
// The models ending in "_boyboy" have main clips for both kisses and no plain ones. They share the
// clip names "date_kiss01_flirt_main" and "date_kiss02_flirt_main", so which gift is meant depends
// on the model alone.
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_MAIN_CHOCOLATE_BOYBOY =
    Make("date_kiss01_flirt_main", "chocolate_boyboy");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_MAIN_CHOCOLATE_BOYBOY =
    Make("date_kiss02_flirt_main", "chocolate_boyboy");
// As with the chocolate, the spelling belongs to the string: the model is "fower_boyboy", the
// other gift model "flower". Building this name by adding "_boyboy" to "flower" gives
// "flower_boyboy", which no entry has.
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_MAIN_FOWER_BOYBOY =
    Make("date_kiss01_flirt_main", "fower_boyboy");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_MAIN_FOWER_BOYBOY =
    Make("date_kiss02_flirt_main", "fower_boyboy");
const AnimationConfig::Entry AnimationConfig::DATE_KISS01_FLIRT_MAIN_ICE_BOYBOY =
    Make("date_kiss01_flirt_main", "ice_boyboy");
const AnimationConfig::Entry AnimationConfig::DATE_KISS02_FLIRT_MAIN_ICE_BOYBOY =
    Make("date_kiss02_flirt_main", "ice_boyboy");
// Five calling clips share "boy@date_phone". Model "date" has five clips with the same names under
// "date@boy_phone". The two sets match clip for clip, so a counterpart is found by keeping the
// clip and exchanging both the model and the file; exchanging the model alone would give
// "date@date_phone".
const AnimationConfig::Entry AnimationConfig::CALLING_CYCLE_BOY = Make("calling_cycle", "boy", "date_phone");
const AnimationConfig::Entry AnimationConfig::CALLING_POSE_BOY = Make("calling_pose", "boy", "date_phone");
const AnimationConfig::Entry AnimationConfig::CALLING_TURN_BOY = Make("calling_turn", "boy", "date_phone");
const AnimationConfig::Entry AnimationConfig::CALLING_OBSERVER_CYCLE_BOY =
    Make("calling_observer_cycle", "boy", "date_phone");
const AnimationConfig::Entry AnimationConfig::CALLING_CATCH_CYCLE_BOY =
    Make("calling_catch_cycle", "boy", "date_phone");
// The clip is called like the file, so two arguments are enough and the result is the same
// "boy@date_phone" as for the five clips above. It is a sixth record for that file string, with
// its own clip name, and must not be taken for a default of the others.
const AnimationConfig::Entry AnimationConfig::DATE_PHONE_BOY = Make("date_phone", "boy");
// The seat clips use another file, "boy@park_phone". Their names also differ in wording from the
// calling ones: observe and catch here, observer_cycle and catch_cycle there, so the two sets
// cannot be run from one list of endings.
const AnimationConfig::Entry AnimationConfig::PHONE_BOY_SEAT_CYCLE_BOY =
    Make("phone_boy_seat_cycle", "boy", "park_phone");
const AnimationConfig::Entry AnimationConfig::PHONE_BOY_SEAT_POSE_BOY =
    Make("phone_boy_seat_pose", "boy", "park_phone");
const AnimationConfig::Entry AnimationConfig::PHONE_BOY_SEAT_TURN_BOY =
    Make("phone_boy_seat_turn", "boy", "park_phone");
const AnimationConfig::Entry AnimationConfig::PHONE_BOY_SEAT_OBSERVE_BOY =
    Make("phone_boy_seat_observe", "boy", "park_phone");
const AnimationConfig::Entry AnimationConfig::PARK_PHONE_BOY = Make("park_phone", "boy");
const AnimationConfig::Entry AnimationConfig::PHONE_BOY_SEAT_CATCH_BOY =
    Make("phone_boy_seat_catch", "boy", "park_phone");
// The book clips each have a file of their own name, such as "boy@date_book_look" and
// "boy@date_book_look_cycle", in contrast to the phone clips. Adding one needs no third argument,
// but it does need an entry under the model "book" if that is to keep a match for each of the
// clips.
const AnimationConfig::Entry AnimationConfig::DATE_BOOK_STANDBY_BOY = Make("date_book_standby", "boy");
const AnimationConfig::Entry AnimationConfig::DATE_BOOK_POSE01_BOY = Make("date_book_pose01", "boy");
const AnimationConfig::Entry AnimationConfig::DATE_BOOK_LOOK_BOY = Make("date_book_look", "boy");
const AnimationConfig::Entry AnimationConfig::DATE_BOOK_LOOK_CYCLE_BOY = Make("date_book_look_cycle", "boy");
const AnimationConfig::Entry AnimationConfig::DATE_BOOK_LOOK_BACK_BOY = Make("date_book_look_back", "boy");
const AnimationConfig::Entry AnimationConfig::DATE_BOOK_EMBARRASSED_BOY = Make("date_book_embarrassed", "boy");
const AnimationConfig::Entry AnimationConfig::DATE_BOOK_EMBARRASSED_CYCLE_BOY =
    Make("date_book_embarrassed_cycle", "boy");
// The run has a cycle, two stops and an embarrassed cycle. The table holds the same four under
// "npc" with "girl_" in front of the clip, for example "npc@girl_date_run_cycle", so the girl's
// names are formed by prefix and model together.
const AnimationConfig::Entry AnimationConfig::DATE_RUN_CYCLE_BOY = Make("date_run_cycle", "boy");
const AnimationConfig::Entry AnimationConfig::DATE_RUN_STOP01_BOY = Make("date_run_stop01", "boy");
const AnimationConfig::Entry AnimationConfig::DATE_RUN_STOP02_BOY = Make("date_run_stop02", "boy");
const AnimationConfig::Entry AnimationConfig::DATE_RUN_EMBARRASSED_CYCLE_BOY =
    Make("date_run_embarrassed_cycle", "boy");
const AnimationConfig::Entry AnimationConfig::CALLING_CYCLE_DATE = Make("calling_cycle", "date", "boy_phone");
const AnimationConfig::Entry AnimationConfig::CALLING_POSE_DATE = Make("calling_pose", "date", "boy_phone");
const AnimationConfig::Entry AnimationConfig::CALLING_TURN_DATE = Make("calling_turn", "date", "boy_phone");
const AnimationConfig::Entry AnimationConfig::CALLING_OBSERVER_CYCLE_DATE =
    Make("calling_observer_cycle", "date", "boy_phone");
const AnimationConfig::Entry AnimationConfig::CALLING_CATCH_CYCLE_DATE =
    Make("calling_catch_cycle", "date", "boy_phone");
const AnimationConfig::Entry AnimationConfig::BOY_PHONE_DATE = Make("boy_phone", "date");
const AnimationConfig::Entry AnimationConfig::CHEERS_POSE1_DATE = Make("cheers_pose1", "date", "brittany_cheers");
const AnimationConfig::Entry AnimationConfig::CHEERS_POSE2_DATE = Make("cheers_pose2", "date", "brittany_cheers");
const AnimationConfig::Entry AnimationConfig::CHEERS_TURN_DATE = Make("cheers_turn", "date", "brittany_cheers");
// The cheering has no catch clip for model "date"; cheers_catch exists for "brittany" only. When
// the two sets are walked together, the catch has a record on one side and none on the other.
const AnimationConfig::Entry AnimationConfig::CHEERS_OBSERVER_DATE = Make("cheers_observer", "date", "brittany_cheers");
const AnimationConfig::Entry AnimationConfig::BRITTANY_CHEERS_DATE = Make("brittany_cheers", "date");
// Walk, observer and catch are plain words that fit more than one figure; the file "brittany_walk"
// narrows them down to "date@brittany_walk". The six clips have no entry named after the file,
// unlike the calling and cheering sets.
const AnimationConfig::Entry AnimationConfig::WALK_DATE = Make("walk", "date", "brittany_walk");
const AnimationConfig::Entry AnimationConfig::TURN2POSE_DATE = Make("turn2pose", "date", "brittany_walk");
const AnimationConfig::Entry AnimationConfig::TURN2OBSERVER_DATE = Make("turn2observer", "date", "brittany_walk");
const AnimationConfig::Entry AnimationConfig::OBSERVER_DATE = Make("observer", "date", "brittany_walk");
const AnimationConfig::Entry AnimationConfig::TURN2WALK_DATE = Make("turn2walk", "date", "brittany_walk");
const AnimationConfig::Entry AnimationConfig::CATCH_DATE = Make("catch", "date", "brittany_walk");
// Mirror of the cheering set of model "date": the clip names are kept, and the file string is
// "brittany@date_cheers". CHEERS_CATCH_BRITTANY belongs to this set too, although it stands after
// the entry named like the file.
const AnimationConfig::Entry AnimationConfig::CHEERS_POSE1_BRITTANY = Make("cheers_pose1", "brittany", "date_cheers");
const AnimationConfig::Entry AnimationConfig::CHEERS_POSE2_BRITTANY = Make("cheers_pose2", "brittany", "date_cheers");
const AnimationConfig::Entry AnimationConfig::CHEERS_TURN_BRITTANY = Make("cheers_turn", "brittany", "date_cheers");
const AnimationConfig::Entry AnimationConfig::CHEERS_OBSERVER_BRITTANY =
    Make("cheers_observer", "brittany", "date_cheers");
const AnimationConfig::Entry AnimationConfig::DATE_CHEERS_BRITTANY = Make("date_cheers", "brittany");
const AnimationConfig::Entry AnimationConfig::CHEERS_CATCH_BRITTANY = Make("cheers_catch", "brittany", "date_cheers");
const AnimationConfig::Entry AnimationConfig::WALK_BRITTANY = Make("walk", "brittany", "date_walk");
const AnimationConfig::Entry AnimationConfig::TURN2POSE_BRITTANY = Make("turn2pose", "brittany", "date_walk");
const AnimationConfig::Entry AnimationConfig::TURN2OBSERVER_BRITTANY = Make("turn2observer", "brittany", "date_walk");
const AnimationConfig::Entry AnimationConfig::OBSERVER_BRITTANY = Make("observer", "brittany", "date_walk");
const AnimationConfig::Entry AnimationConfig::TURN2WALK_BRITTANY = Make("turn2walk", "brittany", "date_walk");
const AnimationConfig::Entry AnimationConfig::CATCH_BRITTANY = Make("catch", "brittany", "date_walk");
// Six seat clips share "brittany@park_phone". The boy's seat set uses the same file word under his
// model, "boy@park_phone", so that word alone does not tell whose clips they are. His set has a
// cycle and one pose where this one has two poses and a back clip.
const AnimationConfig::Entry AnimationConfig::PHONE_GIRL_SEAT_POSE01_BRITTANY =
    Make("phone_girl_seat_pose01", "brittany", "park_phone");
const AnimationConfig::Entry AnimationConfig::PHONE_GIRL_SEAT_POSE02_BRITTANY =
    Make("phone_girl_seat_pose02", "brittany", "park_phone");
const AnimationConfig::Entry AnimationConfig::PHONE_GIRL_SEAT_TURN_BRITTANY =
    Make("phone_girl_seat_turn", "brittany", "park_phone");
const AnimationConfig::Entry AnimationConfig::PHONE_GIRL_SEAT_OBSERVE_BRITTANY =
    Make("phone_girl_seat_observe", "brittany", "park_phone");
const AnimationConfig::Entry AnimationConfig::PHONE_GIRL_SEAT_BACK_BRITTANY =
    Make("phone_girl_seat_back", "brittany", "park_phone");
const AnimationConfig::Entry AnimationConfig::PHONE_GIRL_SEAT_CATCH_BRITTANY =
    Make("phone_girl_seat_catch", "brittany", "park_phone");
// The standing phone clip is a single one with a file of its own, "brittany@stand_phone". Its
// counterpart by name is BRITTANY_PHONE_STAND, "stand@brittany_phone", where "stand" is the model.
const AnimationConfig::Entry AnimationConfig::STAND_PHONE_BRITTANY = Make("stand_phone", "brittany");
const AnimationConfig::Entry AnimationConfig::NIGHTCLUB_01_OTHER = Make("nightclub_01", "other");
const AnimationConfig::Entry AnimationConfig::NIGHTCLUB_02_OTHER = Make("nightclub_02", "other");
const AnimationConfig::Entry AnimationConfig::NIGHTCLUB_03_OTHER = Make("nightclub_03", "other");
const AnimationConfig::Entry AnimationConfig::NIGHTCLUB_04_OTHER = Make("nightclub_04", "other");
const AnimationConfig::Entry AnimationConfig::NIGHTCLUB_05_OTHER = Make("nightclub_05", "other");
// Light and dj both have the clip "nightclub", without a number, and differ by model only:
// "light@nightclub" and "dj@nightclub". A map keyed by clip name would keep one of the two and
// lose the other.
const AnimationConfig::Entry AnimationConfig::NIGHTCLUB_LIGHT = Make("nightclub", "light");
const AnimationConfig::Entry AnimationConfig::NIGHTCLUB_DJ = Make("nightclub", "dj");
const AnimationConfig::Entry AnimationConfig::PHONE_GIRL_SEAT_POSE01_PARK =
    Make("phone_girl_seat_pose01", "park", "brittany_phone");
const AnimationConfig::Entry AnimationConfig::PHONE_GIRL_SEAT_POSE02_PARK =
    Make("phone_girl_seat_pose02", "park", "brittany_phone");
const AnimationConfig::Entry AnimationConfig::PHONE_GIRL_SEAT_TURN_PARK =
    Make("phone_girl_seat_turn", "park", "brittany_phone");
const AnimationConfig::Entry AnimationConfig::PHONE_GIRL_SEAT_OBSERVE_PARK =
    Make("phone_girl_seat_observe", "park", "brittany_phone");
const AnimationConfig::Entry AnimationConfig::PHONE_GIRL_SEAT_BACK_PARK =
    Make("phone_girl_seat_back", "park", "brittany_phone");
const AnimationConfig::Entry AnimationConfig::PHONE_GIRL_SEAT_CATCH_PARK =
    Make("phone_girl_seat_catch", "park", "brittany_phone");
// Model "park" has a second file for the boy, "park@boy_phone", beside "park@brittany_phone". The
// clip names start with phone_boy or phone_girl, which has to agree with the file given as third
// argument, because the call itself does not check it.
const AnimationConfig::Entry AnimationConfig::PHONE_BOY_SEAT_CYCLE_PARK =
    Make("phone_boy_seat_cycle", "park", "boy_phone");
const AnimationConfig::Entry AnimationConfig::PHONE_BOY_SEAT_POSE_PARK =
    Make("phone_boy_seat_pose", "park", "boy_phone");
const AnimationConfig::Entry AnimationConfig::PHONE_BOY_SEAT_TURN_PARK =
    Make("phone_boy_seat_turn", "park", "boy_phone");
const AnimationConfig::Entry AnimationConfig::PHONE_BOY_SEAT_OBSERVE_PARK =
    Make("phone_boy_seat_observe", "park", "boy_phone");
const AnimationConfig::Entry AnimationConfig::BOY_PHONE_PARK = Make("boy_phone", "park");
const AnimationConfig::Entry AnimationConfig::PHONE_BOY_SEAT_CATCH_PARK =
    Make("phone_boy_seat_catch", "park", "boy_phone");
const AnimationConfig::Entry AnimationConfig::BRITTANY_PHONE_STAND = Make("brittany_phone", "stand");
// The book's clips are named after the reader, "boy_date_look" where his own clip is
// "date_book_look". The word book leaves the clip because it is the model: "book@boy_date_look"
// against "boy@date_book_look". All seven book clips of the boy have a match here.
const AnimationConfig::Entry AnimationConfig::BOY_DATE_STANDBY_BOOK = Make("boy_date_standby", "book");
const AnimationConfig::Entry AnimationConfig::BOY_DATE_POSE01_BOOK = Make("boy_date_pose01", "book");
const AnimationConfig::Entry AnimationConfig::BOY_DATE_LOOK_BOOK = Make("boy_date_look", "book");
const AnimationConfig::Entry AnimationConfig::BOY_DATE_LOOK_CYCLE_BOOK = Make("boy_date_look_cycle", "book");
const AnimationConfig::Entry AnimationConfig::BOY_DATE_LOOK_BACK_BOOK = Make("boy_date_look_back", "book");
const AnimationConfig::Entry AnimationConfig::BOY_DATE_EMBARRASSED_BOOK = Make("boy_date_embarrassed", "book");
const AnimationConfig::Entry AnimationConfig::BOY_DATE_EMBARRASSED_CYCLE_BOOK =
    Make("boy_date_embarrassed_cycle", "book");
// The clip is only "oldwoman" and the model "book", which gives "book@oldwoman". OLDWOMAN_BOOK_NPC
// is the figure with "npc@oldwoman_book". The two constants differ by the last word, and both
// compile in each other's place.
const AnimationConfig::Entry AnimationConfig::OLDWOMAN_BOOK = Make("oldwoman", "book");
// From here many figures share the model "npc", and the clip's name says which figure is meant.
// The model can no longer be used to tell them apart: "npc@girl_icecream" and "npc@cop_nap" are
// two figures with one model.
const AnimationConfig::Entry AnimationConfig::GIRL_ICECREAM_NPC = Make("girl_icecream", "npc");
const AnimationConfig::Entry AnimationConfig::COP_NAP_NPC = Make("cop_nap", "npc");
const AnimationConfig::Entry AnimationConfig::GIRL_DATE_RUN_CYCLE_NPC = Make("girl_date_run_cycle", "npc");
const AnimationConfig::Entry AnimationConfig::GIRL_DATE_RUN_STOP01_NPC = Make("girl_date_run_stop01", "npc");
const AnimationConfig::Entry AnimationConfig::GIRL_DATE_RUN_STOP02_NPC = Make("girl_date_run_stop02", "npc");
const AnimationConfig::Entry AnimationConfig::GIRL_DATE_RUN_EMBARRASSED_CYCLE_NPC =
    Make("girl_date_run_embarrassed_cycle", "npc");
// Seven numbered clips share "npc@girl_coffee". The numbers are part of the clip names, and
// nothing in the table says what each one shows. The cup has a single clip,
// "hot_chocolate_cup@girl_coffee", so there is no cup record per number.
const AnimationConfig::Entry AnimationConfig::GIRL_COFFEE_1_NPC = Make("girl_coffee_1", "npc", "girl_coffee");
const AnimationConfig::Entry AnimationConfig::GIRL_COFFEE_2_NPC = Make("girl_coffee_2", "npc", "girl_coffee");
const AnimationConfig::Entry AnimationConfig::GIRL_COFFEE_3_NPC = Make("girl_coffee_3", "npc", "girl_coffee");
const AnimationConfig::Entry AnimationConfig::GIRL_COFFEE_4_NPC = Make("girl_coffee_4", "npc", "girl_coffee");
const AnimationConfig::Entry AnimationConfig::GIRL_COFFEE_5_NPC = Make("girl_coffee_5", "npc", "girl_coffee");
const AnimationConfig::Entry AnimationConfig::GIRL_COFFEE_6_NPC = Make("girl_coffee_6", "npc", "girl_coffee");
const AnimationConfig::Entry AnimationConfig::GIRL_COFFEE_7_NPC = Make("girl_coffee_7", "npc", "girl_coffee");
// Same layout as the coffee girl: 1 to 7 under "npc@boy_eat" and one clip for the prop,
// "pizza@boy_eat". The clip numbers have no leading zero, so a name made from a number has to be
// "boy_eat_1" and not "boy_eat_01".
const AnimationConfig::Entry AnimationConfig::BOY_EAT_1_NPC = Make("boy_eat_1", "npc", "boy_eat");
const AnimationConfig::Entry AnimationConfig::BOY_EAT_2_NPC = Make("boy_eat_2", "npc", "boy_eat");
const AnimationConfig::Entry AnimationConfig::BOY_EAT_3_NPC = Make("boy_eat_3", "npc", "boy_eat");
const AnimationConfig::Entry AnimationConfig::BOY_EAT_4_NPC = Make("boy_eat_4", "npc", "boy_eat");
const AnimationConfig::Entry AnimationConfig::BOY_EAT_5_NPC = Make("boy_eat_5", "npc", "boy_eat");
const AnimationConfig::Entry AnimationConfig::BOY_EAT_6_NPC = Make("boy_eat_6", "npc", "boy_eat");
const AnimationConfig::Entry AnimationConfig::BOY_EAT_7_NPC = Make("boy_eat_7", "npc", "boy_eat");
const AnimationConfig::Entry AnimationConfig::OLDLADY_COFFEE_NPC = Make("oldlady_coffee", "npc");
const AnimationConfig::Entry AnimationConfig::WOMAN_SLEEP_1_NPC = Make("woman_sleep_1", "npc", "woman_sleep");
const AnimationConfig::Entry AnimationConfig::WOMAN_SLEEP_2_NPC = Make("woman_sleep_2", "npc", "woman_sleep");
const AnimationConfig::Entry AnimationConfig::WOMAN_SLEEP_3_NPC = Make("woman_sleep_3", "npc", "woman_sleep");
const AnimationConfig::Entry AnimationConfig::WOMAN_SLEEP_4_NPC = Make("woman_sleep_4", "npc", "woman_sleep");
const AnimationConfig::Entry AnimationConfig::WOMAN_SLEEP_5_NPC = Make("woman_sleep_5", "npc", "woman_sleep");
const AnimationConfig::Entry AnimationConfig::WOMAN_SLEEP_6_NPC = Make("woman_sleep_6", "npc", "woman_sleep");
const AnimationConfig::Entry AnimationConfig::WOMAN_SLEEP_7_NPC = Make("woman_sleep_7", "npc", "woman_sleep");
const AnimationConfig::Entry AnimationConfig::GIRL_POPCORN_1_NPC = Make("girl_popcorn_1", "npc", "girl_popcorn");
const AnimationConfig::Entry AnimationConfig::GIRL_POPCORN_2_NPC = Make("girl_popcorn_2", "npc", "girl_popcorn");
const AnimationConfig::Entry AnimationConfig::GIRL_POPCORN_3_NPC = Make("girl_popcorn_3", "npc", "girl_popcorn");
const AnimationConfig::Entry AnimationConfig::GIRL_POPCORN_4_NPC = Make("girl_popcorn_4", "npc", "girl_popcorn");
const AnimationConfig::Entry AnimationConfig::GIRL_POPCORN_5_NPC = Make("girl_popcorn_5", "npc", "girl_popcorn");
const AnimationConfig::Entry AnimationConfig::GIRL_POPCORN_6_NPC = Make("girl_popcorn_6", "npc", "girl_popcorn");
const AnimationConfig::Entry AnimationConfig::GIRL_POPCORN_7_NPC = Make("girl_popcorn_7", "npc", "girl_popcorn");
// The figure's clips begin at 2, while the poms have 1 to 7. A loop over the numbers has to start
// at 2 for "npc"; number 1 has an entry on the model "poms" only. The file is "girl_gym" on both
// models.
const AnimationConfig::Entry AnimationConfig::GIRL_GYM_2_NPC = Make("girl_gym_2", "npc", "girl_gym");
const AnimationConfig::Entry AnimationConfig::GIRL_GYM_3_NPC = Make("girl_gym_3", "npc", "girl_gym");
const AnimationConfig::Entry AnimationConfig::GIRL_GYM_4_NPC = Make("girl_gym_4", "npc", "girl_gym");
const AnimationConfig::Entry AnimationConfig::GIRL_GYM_5_NPC = Make("girl_gym_5", "npc", "girl_gym");
const AnimationConfig::Entry AnimationConfig::GIRL_GYM_6_NPC = Make("girl_gym_6", "npc", "girl_gym");
const AnimationConfig::Entry AnimationConfig::GIRL_GYM_7_NPC = Make("girl_gym_7", "npc", "girl_gym");
// The walk has three clips, and the crutch has the same three, so both can be chosen with one
// number. Both use "principal_walk" as file: "npc@principal_walk" and "crutch@principal_walk".
const AnimationConfig::Entry AnimationConfig::PRINCIPAL_WALK_1_NPC = Make("principal_walk_1", "npc", "principal_walk");
const AnimationConfig::Entry AnimationConfig::PRINCIPAL_WALK_2_NPC = Make("principal_walk_2", "npc", "principal_walk");
const AnimationConfig::Entry AnimationConfig::PRINCIPAL_WALK_3_NPC = Make("principal_walk_3", "npc", "principal_walk");
const AnimationConfig::Entry AnimationConfig::BOY_CABINET_1_NPC = Make("boy_cabinet_1", "npc", "boy_cabinet");
const AnimationConfig::Entry AnimationConfig::BOY_CABINET_2_NPC = Make("boy_cabinet_2", "npc", "boy_cabinet");
const AnimationConfig::Entry AnimationConfig::BOY_CABINET_3_NPC = Make("boy_cabinet_3", "npc", "boy_cabinet");
const AnimationConfig::Entry AnimationConfig::BOY_CABINET_4_NPC = Make("boy_cabinet_4", "npc", "boy_cabinet");
const AnimationConfig::Entry AnimationConfig::BOY_CABINET_5_NPC = Make("boy_cabinet_5", "npc", "boy_cabinet");
const AnimationConfig::Entry AnimationConfig::BOY_CABINET_6_NPC = Make("boy_cabinet_6", "npc", "boy_cabinet");
const AnimationConfig::Entry AnimationConfig::BOY_CABINET_7_NPC = Make("boy_cabinet_7", "npc", "boy_cabinet");
// The figure has seven clips, the dumbbell only six. Number 7 has no dumbbell record, so a caller
// that steps through both has to stop the prop at 6.
const AnimationConfig::Entry AnimationConfig::GYM_BOY_FAT_1_NPC = Make("gym_boy_fat_1", "npc", "gym_boy_fat");
const AnimationConfig::Entry AnimationConfig::GYM_BOY_FAT_2_NPC = Make("gym_boy_fat_2", "npc", "gym_boy_fat");
const AnimationConfig::Entry AnimationConfig::GYM_BOY_FAT_3_NPC = Make("gym_boy_fat_3", "npc", "gym_boy_fat");
const AnimationConfig::Entry AnimationConfig::GYM_BOY_FAT_4_NPC = Make("gym_boy_fat_4", "npc", "gym_boy_fat");
const AnimationConfig::Entry AnimationConfig::GYM_BOY_FAT_5_NPC = Make("gym_boy_fat_5", "npc", "gym_boy_fat");
const AnimationConfig::Entry AnimationConfig::GYM_BOY_FAT_6_NPC = Make("gym_boy_fat_6", "npc", "gym_boy_fat");
const AnimationConfig::Entry AnimationConfig::GYM_BOY_FAT_7_NPC = Make("gym_boy_fat_7", "npc", "gym_boy_fat");
// As with the dumbbell, the figure has one number more than its prop: 1 to 7 here, 1 to 6 for the
// model "hula". The file words differ as well, "npc@gym_girl_hula" against "hula@gym_girl".
const AnimationConfig::Entry AnimationConfig::GYM_GIRL_HULA_1_NPC = Make("gym_girl_hula_1", "npc", "gym_girl_hula");
const AnimationConfig::Entry AnimationConfig::GYM_GIRL_HULA_2_NPC = Make("gym_girl_hula_2", "npc", "gym_girl_hula");
const AnimationConfig::Entry AnimationConfig::GYM_GIRL_HULA_3_NPC = Make("gym_girl_hula_3", "npc", "gym_girl_hula");
const AnimationConfig::Entry AnimationConfig::GYM_GIRL_HULA_4_NPC = Make("gym_girl_hula_4", "npc", "gym_girl_hula");
const AnimationConfig::Entry AnimationConfig::GYM_GIRL_HULA_5_NPC = Make("gym_girl_hula_5", "npc", "gym_girl_hula");
const AnimationConfig::Entry AnimationConfig::GYM_GIRL_HULA_6_NPC = Make("gym_girl_hula_6", "npc", "gym_girl_hula");
const AnimationConfig::Entry AnimationConfig::GYM_GIRL_HULA_7_NPC = Make("gym_girl_hula_7", "npc", "gym_girl_hula");
// The only numbered set with eight clips. A shared upper limit of 7 for all figures would never
// reach GYM_BOY_MUSCLE_8_NPC, and a limit of 8 would run past the others. There is no prop entry
// for this figure.
const AnimationConfig::Entry AnimationConfig::GYM_BOY_MUSCLE_1_NPC = Make("gym_boy_muscle_1", "npc", "gym_boy_muscle");
const AnimationConfig::Entry AnimationConfig::GYM_BOY_MUSCLE_2_NPC = Make("gym_boy_muscle_2", "npc", "gym_boy_muscle");
const AnimationConfig::Entry AnimationConfig::GYM_BOY_MUSCLE_3_NPC = Make("gym_boy_muscle_3", "npc", "gym_boy_muscle");
const AnimationConfig::Entry AnimationConfig::GYM_BOY_MUSCLE_4_NPC = Make("gym_boy_muscle_4", "npc", "gym_boy_muscle");
const AnimationConfig::Entry AnimationConfig::GYM_BOY_MUSCLE_5_NPC = Make("gym_boy_muscle_5", "npc", "gym_boy_muscle");
const AnimationConfig::Entry AnimationConfig::GYM_BOY_MUSCLE_6_NPC = Make("gym_boy_muscle_6", "npc", "gym_boy_muscle");
const AnimationConfig::Entry AnimationConfig::GYM_BOY_MUSCLE_7_NPC = Make("gym_boy_muscle_7", "npc", "gym_boy_muscle");
const AnimationConfig::Entry AnimationConfig::GYM_BOY_MUSCLE_8_NPC = Make("gym_boy_muscle_8", "npc", "gym_boy_muscle");
const AnimationConfig::Entry AnimationConfig::OLDWOMAN_BOOK_NPC = Make("oldwoman_book", "npc");
// Seven clips under "npc@woman_juice", and seven for the juice under a shorter file word,
// "juice@woman". The number picks the same clip name on both models, but the file string of one
// cannot be derived from the other by changing the model.
const AnimationConfig::Entry AnimationConfig::WOMAN_JUICE_1_NPC = Make("woman_juice_1", "npc", "woman_juice");
const AnimationConfig::Entry AnimationConfig::WOMAN_JUICE_2_NPC = Make("woman_juice_2", "npc", "woman_juice");
const AnimationConfig::Entry AnimationConfig::WOMAN_JUICE_3_NPC = Make("woman_juice_3", "npc", "woman_juice");
const AnimationConfig::Entry AnimationConfig::WOMAN_JUICE_4_NPC = Make("woman_juice_4", "npc", "woman_juice");
const AnimationConfig::Entry AnimationConfig::WOMAN_JUICE_5_NPC = Make("woman_juice_5", "npc", "woman_juice");
const AnimationConfig::Entry AnimationConfig::WOMAN_JUICE_6_NPC = Make("woman_juice_6", "npc", "woman_juice");
const AnimationConfig::Entry AnimationConfig::WOMAN_JUICE_7_NPC = Make("woman_juice_7", "npc", "woman_juice");
const AnimationConfig::Entry AnimationConfig::POLICE_SHOPPING_NPC = Make("police_shopping", "npc");
// The talkers are single clips, told apart by figure, side and number. Not every combination
// exists: the waiter has left01 only, the boy left01, left02 and right01, the girl both sides with
// both numbers. A name put together from the three parts has to be checked against these eight.
const AnimationConfig::Entry AnimationConfig::WAITER_TALK_LEFT01_NPC = Make("waiter_talk_left01", "npc");
const AnimationConfig::Entry AnimationConfig::GIRL_TALK_RIGHT01_NPC = Make("girl_talk_right01", "npc");
const AnimationConfig::Entry AnimationConfig::GIRL_TALK_LEFT01_NPC = Make("girl_talk_left01", "npc");
const AnimationConfig::Entry AnimationConfig::BOY_TALK_RIGHT01_NPC = Make("boy_talk_right01", "npc");
const AnimationConfig::Entry AnimationConfig::BOY_TALK_LEFT01_NPC = Make("boy_talk_left01", "npc");
const AnimationConfig::Entry AnimationConfig::GIRL_TALK_RIGHT02_NPC = Make("girl_talk_right02", "npc");
const AnimationConfig::Entry AnimationConfig::GIRL_TALK_LEFT02_NPC = Make("girl_talk_left02", "npc");
const AnimationConfig::Entry AnimationConfig::BOY_TALK_LEFT02_NPC = Make("boy_talk_left02", "npc");
// Props follow from here to the end of the table. A prop's clip carries the name of the figure it
// goes with, and the prop takes the place of "npc" as model: "icecream@girl_icecream" against
// "npc@girl_icecream". The constant then ends in the prop, which is why the word icecream comes
// twice in this one.
const AnimationConfig::Entry AnimationConfig::GIRL_ICECREAM_ICECREAM = Make("girl_icecream", "icecream");
// For a figure with numbered clips and a single prop clip, the prop's clip is named like the
// figure's file and not like one of its clips: "girl_coffee", where the figure has "girl_coffee_1"
// to "girl_coffee_7". The word after the "@" is then the same on both sides.
const AnimationConfig::Entry AnimationConfig::GIRL_COFFEE_HOT_CHOCOLATE_CUP = Make("girl_coffee", "hot_chocolate_cup");
// The cup model serves two figures, and the clip decides for which:
// "hot_chocolate_cup@girl_coffee" or "hot_chocolate_cup@oldlady_coffee". Taking a prop by its
// model alone is ambiguous here.
const AnimationConfig::Entry AnimationConfig::OLDLADY_COFFEE_HOT_CHOCOLATE_CUP =
    Make("oldlady_coffee", "hot_chocolate_cup");
const AnimationConfig::Entry AnimationConfig::BOY_EAT_PIZZA = Make("boy_eat", "pizza");
const AnimationConfig::Entry AnimationConfig::GIRL_POPCORN_POPCORN = Make("girl_popcorn", "popcorn");
// All seven share "poms@girl_gym". The third argument is needed: with two, the strings would be
// "poms@girl_gym_1" and so on, seven different files in place of one.
const AnimationConfig::Entry AnimationConfig::GIRL_GYM_1_POMS = Make("girl_gym_1", "poms", "girl_gym");
const AnimationConfig::Entry AnimationConfig::GIRL_GYM_2_POMS = Make("girl_gym_2", "poms", "girl_gym");
const AnimationConfig::Entry AnimationConfig::GIRL_GYM_3_POMS = Make("girl_gym_3", "poms", "girl_gym");
const AnimationConfig::Entry AnimationConfig::GIRL_GYM_4_POMS = Make("girl_gym_4", "poms", "girl_gym");
const AnimationConfig::Entry AnimationConfig::GIRL_GYM_5_POMS = Make("girl_gym_5", "poms", "girl_gym");
const AnimationConfig::Entry AnimationConfig::GIRL_GYM_6_POMS = Make("girl_gym_6", "poms", "girl_gym");
const AnimationConfig::Entry AnimationConfig::GIRL_GYM_7_POMS = Make("girl_gym_7", "poms", "girl_gym");
const AnimationConfig::Entry AnimationConfig::PRINCIPAL_WALK_1_CRUTCH =
    Make("principal_walk_1", "crutch", "principal_walk");
const AnimationConfig::Entry AnimationConfig::PRINCIPAL_WALK_2_CRUTCH =
    Make("principal_walk_2", "crutch", "principal_walk");
const AnimationConfig::Entry AnimationConfig::PRINCIPAL_WALK_3_CRUTCH =
    Make("principal_walk_3", "crutch", "principal_walk");
// The door's clips are numbered 1 to 7 like the figure's, and a clip such as "boy_cabinet_4"
// therefore exists twice. The pair is held together by that equal clip name, so a number changed
// on one side has to be changed on the other.
const AnimationConfig::Entry AnimationConfig::BOY_CABINET_1_DOOR = Make("boy_cabinet_1", "door", "boy_cabinet");
const AnimationConfig::Entry AnimationConfig::BOY_CABINET_2_DOOR = Make("boy_cabinet_2", "door", "boy_cabinet");
const AnimationConfig::Entry AnimationConfig::BOY_CABINET_3_DOOR = Make("boy_cabinet_3", "door", "boy_cabinet");
const AnimationConfig::Entry AnimationConfig::BOY_CABINET_4_DOOR = Make("boy_cabinet_4", "door", "boy_cabinet");
const AnimationConfig::Entry AnimationConfig::BOY_CABINET_5_DOOR = Make("boy_cabinet_5", "door", "boy_cabinet");
const AnimationConfig::Entry AnimationConfig::BOY_CABINET_6_DOOR = Make("boy_cabinet_6", "door", "boy_cabinet");
const AnimationConfig::Entry AnimationConfig::BOY_CABINET_7_DOOR = Make("boy_cabinet_7", "door", "boy_cabinet");
const AnimationConfig::Entry AnimationConfig::GYM_BOY_FAT_1_DUMBBELL = Make("gym_boy_fat_1", "dumbbell", "gym_boy_fat");
const AnimationConfig::Entry AnimationConfig::GYM_BOY_FAT_2_DUMBBELL = Make("gym_boy_fat_2", "dumbbell", "gym_boy_fat");
const AnimationConfig::Entry AnimationConfig::GYM_BOY_FAT_3_DUMBBELL = Make("gym_boy_fat_3", "dumbbell", "gym_boy_fat");
const AnimationConfig::Entry AnimationConfig::GYM_BOY_FAT_4_DUMBBELL = Make("gym_boy_fat_4", "dumbbell", "gym_boy_fat");
const AnimationConfig::Entry AnimationConfig::GYM_BOY_FAT_5_DUMBBELL = Make("gym_boy_fat_5", "dumbbell", "gym_boy_fat");
const AnimationConfig::Entry AnimationConfig::GYM_BOY_FAT_6_DUMBBELL = Make("gym_boy_fat_6", "dumbbell", "gym_boy_fat");
// Copying a line of the figure and changing only the model would produce "hula@gym_girl_hula", a
// string that no entry has; the file word for this prop is "gym_girl".
const AnimationConfig::Entry AnimationConfig::GYM_GIRL_HULA_1_HULA = Make("gym_girl_hula_1", "hula", "gym_girl");
const AnimationConfig::Entry AnimationConfig::GYM_GIRL_HULA_2_HULA = Make("gym_girl_hula_2", "hula", "gym_girl");
const AnimationConfig::Entry AnimationConfig::GYM_GIRL_HULA_3_HULA = Make("gym_girl_hula_3", "hula", "gym_girl");
const AnimationConfig::Entry AnimationConfig::GYM_GIRL_HULA_4_HULA = Make("gym_girl_hula_4", "hula", "gym_girl");
const AnimationConfig::Entry AnimationConfig::GYM_GIRL_HULA_5_HULA = Make("gym_girl_hula_5", "hula", "gym_girl");
const AnimationConfig::Entry AnimationConfig::GYM_GIRL_HULA_6_HULA = Make("gym_girl_hula_6", "hula", "gym_girl");
const AnimationConfig::Entry AnimationConfig::WOMAN_JUICE_1_JUICE = Make("woman_juice_1", "juice", "woman");
const AnimationConfig::Entry AnimationConfig::WOMAN_JUICE_2_JUICE = Make("woman_juice_2", "juice", "woman");
const AnimationConfig::Entry AnimationConfig::WOMAN_JUICE_3_JUICE = Make("woman_juice_3", "juice", "woman");
const AnimationConfig::Entry AnimationConfig::WOMAN_JUICE_4_JUICE = Make("woman_juice_4", "juice", "woman");
const AnimationConfig::Entry AnimationConfig::WOMAN_JUICE_5_JUICE = Make("woman_juice_5", "juice", "woman");
const AnimationConfig::Entry AnimationConfig::WOMAN_JUICE_6_JUICE = Make("woman_juice_6", "juice", "woman");
const AnimationConfig::Entry AnimationConfig::WOMAN_JUICE_7_JUICE = Make("woman_juice_7", "juice", "woman");
const AnimationConfig::Entry AnimationConfig::POLICE_SHOPPING_INTERPHONE = Make("police_shopping", "interphone");
// Of the talking clips only the girl's two left ones have a bag. The clip names are the same as on
// "npc", so the bag's record is found by keeping the clip and exchanging the model; for a talker
// on the right there is none to find.
const AnimationConfig::Entry AnimationConfig::GIRL_TALK_LEFT01_BAG = Make("girl_talk_left01", "bag");
const AnimationConfig::Entry AnimationConfig::GIRL_TALK_LEFT02_BAG = Make("girl_talk_left02", "bag");

// Hands out the whole table, in one fixed order, through a reference to a single list. The list is
// built at the first call, and later calls only return it. The first call has to come after the
// constants above are made: a call from the start-up code of another translation unit could copy
// pointers that are still empty, and the list would keep them for the rest of the run.
const std::vector<AnimationConfig::Entry>& AnimationConfig::All()
{
    // A constant is part of the list only if it is named here; its definition above does not enter
    // it, and leaving it out causes no compile error. The order of the result is the order of
    // these lines, not that of the definitions. The elements are copies of the pointers, so the
    // list and the constants share the same records. A name entered twice would be delivered
    // twice.
    static const std::vector<Entry> all{
        DANCE_STANDBY_PLAYER,
        DANCE_01_PLAYER,
        DANCE_02_PLAYER,
        DANCE_03_PLAYER,
        DANCE_04_PLAYER,
        DANCE_05_PLAYER,
        DU_STANDBY_PLAYER,
        DU_POSE01_PLAYER,
        DU_BOTTOM_PLAYER,
        DU_POSE02_PLAYER,
        DU_TOP_PLAYER,
        DU_POSE03_PLAYER,
        FACE_EYEBLACK_LEFT_PLAYER,
        FACE_EYEBLACK_RIGHT_PLAYER,
        FACE_STANDBY_PLAYER,
        FACE_HAPPYLOOK_PLAYER,
        FACE_HI_PLAYER,
        FACE_LOOK_PLAYER,
        FACE_NO_PLAYER,
        FACE_NOD_PLAYER,
        FACE_OPENEYE_PLAYER,
        FACE_PAIN_PLAYER,
        FACE_PERFUME_PLAYER,
        FACE_SEE_PLAYER,
        FACE_SING_PLAYER,
        FACE_ZHENGMIAN_PLAYER,
        GYM_BICYCLE_UP_PLAYER,
        GYM_BICYCLE_DOWN_PLAYER,
        GYM_BICYCLE_RIDING02_PLAYER,
        GYM_DUMBBELL_PLAYER,
        GYM_DUMBBELL01_PLAYER,
        GYM_HULA_HOOP_PLAYER,
        GYM_STANDBY_PLAYER,
        GYM_BODYBUILDING01_PLAYER,
        GYM_BODYBUILDING02_PLAYER,
        GYM_BODYBUILDING03_PLAYER,
        PRACTICE_KISS_STANDBY_PLAYER,
        PRACTICE_KISS_POSE01_PLAYER,
        PRACTICE_KISS_POSE02_PLAYER,
        PRACTICE_KISS_AIR_PLAYER,
        PRACTICE_KISS_PILLOW_PLAYER,
        PRACTICE_KISS_HAND_PLAYER,
        HAND01_PLAYER,
        HAND02_PLAYER,
        PHOTO_POSE01_PLAYER,
        PHOTO_POSE02_PLAYER,
        PHOTO_POSE03_PLAYER,
        PHOTO_STANDBY_PLAYER,
        DATE_KISS01_STANDBY_PLAYER,
        DATE_KISS01_POSE01_PLAYER,
        DATE_KISS01_POSE02_PLAYER,
        DATE_KISS01_START_PLAYER,
        DATE_KISS01_CYCLE_PLAYER,
        DATE_KISS01_TURN_PLAYER,
        DATE_KISS01_FLIRT_CHOCOLATE_PLAYER,
        DATE_KISS01_FLIRT_FLOWER_PLAYER,
        DATE_KISS01_FLIRT_HANDKISS_PLAYER,
        DATE_KISS01_FLIRT_ICE_PLAYER,
        DATE_KISS01_FLIRT_AIRKISS_PLAYER,
        DATE_KISS01_FLIRT_HANDINHAND_PLAYER,
        DATE_KISS01_FLIRT_EMBARRASSED_PLAYER,
        DATE_KISS01_FLIRT_EMBARRASSED_CYCLE_PLAYER,
        DATE_KISS01_TURNBACK_PLAYER,
        DATE_KISS02_STANDBY_PLAYER,
        DATE_KISS02_POSE01_PLAYER,
        DATE_KISS02_POSE02_PLAYER,
        DATE_KISS02_START_PLAYER,
        DATE_KISS02_CYCLE_PLAYER,
        DATE_KISS02_TURN_PLAYER,
        DATE_KISS02_FLIRT_CHOCOLATE_PLAYER,
        DATE_KISS02_FLIRT_FLOWER_PLAYER,
        DATE_KISS02_FLIRT_HANDKISS_PLAYER,
        DATE_KISS02_FLIRT_ICE_PLAYER,
        DATE_KISS02_FLIRT_AIRKISS_PLAYER,
        DATE_KISS02_FLIRT_HANDINHAND_PLAYER,
        DATE_KISS02_FLIRT_EMBARRASSED_PLAYER,
        DATE_KISS02_FLIRT_EMBARRASSED_CYCLE_PLAYER,
        DATE_KISS02_TURNBACK_PLAYER,
        DATE_KISS01_TURN_LESS_PLAYER,
        DATE_KISS01_TURN_MAIN_PLAYER,
        DATE_KISS01_START_LESS_PLAYER,
        DATE_KISS01_START_MAIN_PLAYER,
        DATE_KISS01_CYCLE_LESS_PLAYER,
        DATE_KISS01_CYCLE_MAIN_PLAYER,
        DATE_KISS01_TURNBACK_LESS_PLAYER,
        DATE_KISS01_TURNBACK_MAIN_PLAYER,
        DATE_KISS01_FLIRT_EMBARRASSED_LESS_PLAYER,
        DATE_KISS01_FLIRT_EMBARRASSED_CYCLE_LESS_PLAYER,
        DATE_KISS01_FLIRT_EMBARRASSED_CYCLE_MAIN_PLAYER,
        DATE_KISS01_FLIRT_AIRKISS_LESS_PLAYER,
        DATE_KISS01_FLIRT_AIRKISS_MAIN_PLAYER,
        DATE_KISS01_FLIRT_CHOCOLATE_LESS_PLAYER,
        DATE_KISS01_FLIRT_CHOCOLATE_MAIN_PLAYER,
        DATE_KISS01_FLIRT_FLOWER_LESS_PLAYER,
        DATE_KISS01_FLIRT_FLOWER_MAIN_PLAYER,
        DATE_KISS01_FLIRT_ICE_LESS_PLAYER,
        DATE_KISS01_FLIRT_ICE_MAIN_PLAYER,
        DATE_KISS01_FLIRT_HANDINHAND_LESS_PLAYER,
        DATE_KISS01_FLIRT_HANDINHAND_MAIN_PLAYER,
        DATE_KISS01_FLIRT_HANDKISS_LESS_PLAYER,
        DATE_KISS01_FLIRT_HANDKISS_MAIN_PLAYER,
        DANCE_STANDBY_PLAYER01,
        DANCE_01_PLAYER01,
        DANCE_02_PLAYER01,
        DANCE_03_PLAYER01,
        DANCE_04_PLAYER01,
        DANCE_05_PLAYER01,
        DU_OK_PLAYER01,
        DU_SHOES_PLAYER01,
        DU_STANDBY_PLAYER01,
        DU_TOP_PLAYER01,
        FACE_HI_PLAYER01,
        FACE_HID_PLAYER01,
        FACE_LOOK_PLAYER01,
        FACE_LOOKD_PLAYER01,
        FACE_NO_PLAYER01,
        FACE_NOD_PLAYER01,
        FACE_OPENEYE_PLAYER01,
        FACE_SEE_PLAYER01,
        FACE_SING_PLAYER01,
        FACE_STANDBY_PLAYER01,
        FACE_STOP_PLAYER01,
        FACE_HAPPYSEE_PLAYER01,
        GYM_BICYCLE_UP_PLAYER01,
        GYM_BICYCLE_DOWN_PLAYER01,
        GYM_BICYCLE_RIDING02_PLAYER01,
        GYM_BODYBUILDING01_PLAYER01,
        GYM_BODYBUILDING02_PLAYER01,
        GYM_BODYBUILDING03_PLAYER01,
        GYM_DUMBBELL01_PLAYER01,
        GYM_STANDBY_PLAYER01,
        PRACTICE_KISS_STANDBY_PLAYER01,
        PRACTICE_KISS_POSE01_PLAYER01,
        PRACTICE_KISS_POSE02_PLAYER01,
        PRACTICE_KISS_AIR_PLAYER01,
        PRACTICE_KISS_PILLOW_PLAYER01,
        PRACTICE_KISS_HAND_PLAYER01,
        PHOTO_POSE01_PLAYER01,
        PHOTO_POSE02_PLAYER01,
        PHOTO_POSE03_PLAYER01,
        PHOTO_STANDBY_PLAYER01,
        DATE_KISS01_STANDBY_PLAYER01,
        DATE_KISS01_POSE01_PLAYER01,
        DATE_KISS01_POSE02_PLAYER01,
        DATE_KISS01_START_PLAYER01,
        DATE_KISS01_CYCLE_PLAYER01,
        DATE_KISS01_TURN_PLAYER01,
        DATE_KISS01_FLIRT_CHOCOLATE_PLAYER01,
        DATE_KISS01_FLIRT_FLOWER_PLAYER01,
        DATE_KISS01_FLIRT_HANDKISS_PLAYER01,
        DATE_KISS01_FLIRT_ICE_PLAYER01,
        DATE_KISS01_FLIRT_AIRKISS_PLAYER01,
        DATE_KISS01_FLIRT_HANDINHAND_PLAYER01,
        DATE_KISS01_FLIRT_EMBARRASSED_PLAYER01,
        DATE_KISS01_FLIRT_EMBARRASSED_CYCLE_PLAYER01,
        DATE_KISS01_TURNBACK_PLAYER01,
        DATE_KISS02_STANDBY_PLAYER01,
        DATE_KISS02_POSE01_PLAYER01,
        DATE_KISS02_POSE02_PLAYER01,
        DATE_KISS02_START_PLAYER01,
        DATE_KISS02_CYCLE_PLAYER01,
        DATE_KISS02_TURN_PLAYER01,
        DATE_KISS02_FLIRT_CHOCOLATE_PLAYER01,
        DATE_KISS02_FLIRT_FLOWER_PLAYER01,
        DATE_KISS02_FLIRT_HANDKISS_PLAYER01,
        DATE_KISS02_FLIRT_ICE_PLAYER01,
        DATE_KISS02_FLIRT_AIRKISS_PLAYER01,
        DATE_KISS02_FLIRT_HANDINHAND_PLAYER01,
        DATE_KISS02_FLIRT_EMBARRASSED_PLAYER01,
        DATE_KISS02_FLIRT_EMBARRASSED_CYCLE_PLAYER01,
        DATE_KISS02_TURNBACK_PLAYER01,
        DATE_KISS01_CYCLE_LESS_PLAYER01,
        DATE_KISS01_CYCLE_MAIN_PLAYER01,
        DATE_KISS01_START_LESS_PLAYER01,
        DATE_KISS01_START_MAIN_PLAYER01,
        DATE_KISS01_TURN_LESS_PLAYER01,
        DATE_KISS01_TURN_MAIN_PLAYER01,
        DATE_KISS01_TURNBACK_LESS_PLAYER01,
        DATE_KISS01_TURNBACK_MAIN_PLAYER01,
        DATE_KISS01_FLIRT_AIRKISS_LESS_PLAYER01,
        DATE_KISS01_FLIRT_AIRKISS_MAIN_PLAYER01,
        DATE_KISS01_FLIRT_CHOCOLATE_LESS_PLAYER01,
        DATE_KISS01_FLIRT_CHOCOLATE_MAIN_PLAYER01,
        DATE_KISS01_FLIRT_EMBARRASSED_LESS_PLAYER01,
        DATE_KISS01_FLIRT_EMBARRASSED_MAIN_PLAYER01,
        DATE_KISS01_FLIRT_EMBARRASSED_CYCLE_LESS_PLAYER01,
        DATE_KISS01_FLIRT_EMBARRASSED_CYCLE_MAIN_PLAYER01,
        DATE_KISS01_FLIRT_FLOWER_LESS_PLAYER01,
        DATE_KISS01_FLIRT_FLOWER_MAIN_PLAYER01,
        DATE_KISS01_FLIRT_HANDINHAND_LESS_PLAYER01,
        DATE_KISS01_FLIRT_HANDINHAND_MAIN_PLAYER01,
        DATE_KISS01_FLIRT_ICE_LESS_PLAYER01,
        DATE_KISS01_FLIRT_ICE_MAIN_PLAYER01,
        DATE_KISS01_FLIRT_KISSHAND_LESS_PLAYER01,
        DATE_KISS01_FLIRT_KISSHAND_MAIN_PLAYER01,
        DATE_KISS02_CYCLE_LESS_PLAYER01,
        DATE_KISS02_CYCLE_MAIN_PLAYER01,
        DATE_KISS02_START_LESS_PLAYER01,
        DATE_KISS02_START_MAIN_PLAYER01,
        DATE_KISS02_TURN_LESS_PLAYER01,
        DATE_KISS02_TURN_MAIN_PLAYER01,
        DATE_KISS02_TURNBACK_LESS_PLAYER01,
        DATE_KISS02_TURNBACK_MAIN_PLAYER01,
        DATE_KISS02_FLIRT_AIRKISS_LESS_PLAYER01,
        DATE_KISS02_FLIRT_AIRKISS_MAIN_PLAYER01,
        DATE_KISS02_FLIRT_CHOCOLATE_LESS_PLAYER01,
        DATE_KISS02_FLIRT_CHOCOLATE_MAIN_PLAYER01,
        DATE_KISS02_FLIRT_EMBARRASSED_LESS_PLAYER01,
        DATE_KISS02_FLIRT_EMBARRASSED_MAIN_PLAYER01,
        DATE_KISS02_FLIRT_EMBARRASSED_CYCLE_LESS_PLAYER01,
        DATE_KISS02_FLIRT_EMBARRASSED_CYCLE_MAIN_PLAYER01,
        DATE_KISS02_FLIRT_FLOWER_LESS_PLAYER01,
        DATE_KISS02_FLIRT_FLOWER_MAIN_PLAYER01,
        DATE_KISS02_FLIRT_HANDINHAND_LESS_PLAYER01,
        DATE_KISS02_FLIRT_HANDINHAND_MAIN_PLAYER01,
        DATE_KISS02_FLIRT_ICE_LESS_PLAYER01,
        DATE_KISS02_FLIRT_ICE_MAIN_PLAYER01,
        DATE_KISS02_FLIRT_KISSHAND_LESS_PLAYER01,
        DATE_KISS02_FLIRT_KISSHAND_MAIN_PLAYER01,
        GYM_UP_BICYCLE,
        GYM_DOWN_BICYCLE,
        GYM_RIDING02_BICYCLE,
        PLAYER_DUMBBELL_GYM,
        PLAYER01_DUMBBELL_GYM,
        GYM_HULA_HOOP,
        PRACTICE_PLAYER_PILLOW,
        PRACTICE_PLAYER01_PILLOW,
        PRACTICE_HAND_CAMERA_PLAYER,
        PRACTICE_PILLOW_CAMERA_PLAYER,
        PRACTICE_AIR_CAMERA_PLAYER,
        PRACTICE_STANDBY_CAMERA_PLAYER,
        PRACTICE_HAND_CAMERA_PLAYER01,
        PRACTICE_PILLOW_CAMERA_PLAYER01,
        PRACTICE_AIR_CAMERA_PLAYER01,
        PRACTICE_STANDBY_CAMERA_PLAYER01,
        FLY_STANDBY_CUPID,
        SIT_STANDBY_CUPID,
        FLY_START_CUPID,
        FLY_CYCLE_CUPID,
        FLY_END_CUPID,
        WIN_START_CUPID,
        WIN_CYCLE_CUPID,
        WIN01_CUPID,
        HAPPY_CUPID,
        DEFEATED_START_CUPID,
        DEFEATED_STANDBY_CUPID,
        POSE01_CUPID,
        POSE02_CUPID,
        POSE03_CUPID,
        ARCHERY_CUPID,
        ROCKET_CUPID,
        DARTS_CUPID,
        STICK_CUPID,
        SLINGSHOT_CUPID,
        PLAYER_PHOTO_POSE01_CAM,
        PLAYER_PHOTO_POSE02_CAM,
        PLAYER_PHOTO_POSE03_CAM,
        PLAYER_PHOTO_STANDBY_CAM,
        PLAYER01_PHOTO_POSE01_CAM,
        PLAYER01_PHOTO_POSE02_CAM,
        PLAYER01_PHOTO_POSE03_CAM,
        PLAYER01_PHOTO_STANDBY_CAM,
        PLAYER_PHOTO_POSE01_PHONE,
        PLAYER_PHOTO_POSE02_PHONE,
        PLAYER_PHOTO_POSE03_PHONE,
        PLAYER01_PHOTO_POSE01_PHONE,
        PLAYER01_PHOTO_POSE02_PHONE,
        PLAYER01_PHOTO_POSE03_PHONE,
        PLAYER01_DATE_KISS01_POSE02_PHONE,
        DATE_KISS01_FLIRT_CHOLOLATE,
        DATE_KISS02_FLIRT_CHOLOLATE,
        DATE_KISS01_FLIRT_MAIN_CHOLOLATE,
        DATE_KISS01_FLIRT_FLOWER,
        DATE_KISS02_FLIRT_FLOWER,
        DATE_KISS01_FLIRT_MAIN_FLOWER,
        DATE_KISS01_FLIRT_ICE,
        DATE_KISS02_FLIRT_ICE,
        DATE_KISS01_FLIRT_MAIN_ICE,
        DATE_KISS01_FLIRT_MAIN_CHOCOLATE_BOYBOY,
        DATE_KISS02_FLIRT_MAIN_CHOCOLATE_BOYBOY,
        DATE_KISS01_FLIRT_MAIN_FOWER_BOYBOY,
        DATE_KISS02_FLIRT_MAIN_FOWER_BOYBOY,
        DATE_KISS01_FLIRT_MAIN_ICE_BOYBOY,
        DATE_KISS02_FLIRT_MAIN_ICE_BOYBOY,
        CALLING_CYCLE_BOY,
        CALLING_POSE_BOY,
        CALLING_TURN_BOY,
        CALLING_OBSERVER_CYCLE_BOY,
        CALLING_CATCH_CYCLE_BOY,
        DATE_PHONE_BOY,
        PHONE_BOY_SEAT_CYCLE_BOY,
        PHONE_BOY_SEAT_POSE_BOY,
        PHONE_BOY_SEAT_TURN_BOY,
        PHONE_BOY_SEAT_OBSERVE_BOY,
        PARK_PHONE_BOY,
        PHONE_BOY_SEAT_CATCH_BOY,
        DATE_BOOK_STANDBY_BOY,
        DATE_BOOK_POSE01_BOY,
        DATE_BOOK_LOOK_BOY,
        DATE_BOOK_LOOK_CYCLE_BOY,
        DATE_BOOK_LOOK_BACK_BOY,
        DATE_BOOK_EMBARRASSED_BOY,
        DATE_BOOK_EMBARRASSED_CYCLE_BOY,
        DATE_RUN_CYCLE_BOY,
        DATE_RUN_STOP01_BOY,
        DATE_RUN_STOP02_BOY,
        DATE_RUN_EMBARRASSED_CYCLE_BOY,
        CALLING_CYCLE_DATE,
        CALLING_POSE_DATE,
        CALLING_TURN_DATE,
        CALLING_OBSERVER_CYCLE_DATE,
        CALLING_CATCH_CYCLE_DATE,
        BOY_PHONE_DATE,
        CHEERS_POSE1_DATE,
        CHEERS_POSE2_DATE,
        CHEERS_TURN_DATE,
        CHEERS_OBSERVER_DATE,
        BRITTANY_CHEERS_DATE,
        WALK_DATE,
        TURN2POSE_DATE,
        TURN2OBSERVER_DATE,
        OBSERVER_DATE,
        TURN2WALK_DATE,
        CATCH_DATE,
        CHEERS_POSE1_BRITTANY,
        CHEERS_POSE2_BRITTANY,
        CHEERS_TURN_BRITTANY,
        CHEERS_OBSERVER_BRITTANY,
        DATE_CHEERS_BRITTANY,
        CHEERS_CATCH_BRITTANY,
        WALK_BRITTANY,
        TURN2POSE_BRITTANY,
        TURN2OBSERVER_BRITTANY,
        OBSERVER_BRITTANY,
        TURN2WALK_BRITTANY,
        CATCH_BRITTANY,
        PHONE_GIRL_SEAT_POSE01_BRITTANY,
        PHONE_GIRL_SEAT_POSE02_BRITTANY,
        PHONE_GIRL_SEAT_TURN_BRITTANY,
        PHONE_GIRL_SEAT_OBSERVE_BRITTANY,
        PHONE_GIRL_SEAT_BACK_BRITTANY,
        PHONE_GIRL_SEAT_CATCH_BRITTANY,
        STAND_PHONE_BRITTANY,
        NIGHTCLUB_01_OTHER,
        NIGHTCLUB_02_OTHER,
        NIGHTCLUB_03_OTHER,
        NIGHTCLUB_04_OTHER,
        NIGHTCLUB_05_OTHER,
        NIGHTCLUB_LIGHT,
        NIGHTCLUB_DJ,
        PHONE_GIRL_SEAT_POSE01_PARK,
        PHONE_GIRL_SEAT_POSE02_PARK,
        PHONE_GIRL_SEAT_TURN_PARK,
        PHONE_GIRL_SEAT_OBSERVE_PARK,
        PHONE_GIRL_SEAT_BACK_PARK,
        PHONE_GIRL_SEAT_CATCH_PARK,
        PHONE_BOY_SEAT_CYCLE_PARK,
        PHONE_BOY_SEAT_POSE_PARK,
        PHONE_BOY_SEAT_TURN_PARK,
        PHONE_BOY_SEAT_OBSERVE_PARK,
        BOY_PHONE_PARK,
        PHONE_BOY_SEAT_CATCH_PARK,
        BRITTANY_PHONE_STAND,
        BOY_DATE_STANDBY_BOOK,
        BOY_DATE_POSE01_BOOK,
        BOY_DATE_LOOK_BOOK,
        BOY_DATE_LOOK_CYCLE_BOOK,
        BOY_DATE_LOOK_BACK_BOOK,
        BOY_DATE_EMBARRASSED_BOOK,
        BOY_DATE_EMBARRASSED_CYCLE_BOOK,
        OLDWOMAN_BOOK,
        GIRL_ICECREAM_NPC,
        COP_NAP_NPC,
        GIRL_DATE_RUN_CYCLE_NPC,
        GIRL_DATE_RUN_STOP01_NPC,
        GIRL_DATE_RUN_STOP02_NPC,
        GIRL_DATE_RUN_EMBARRASSED_CYCLE_NPC,
        GIRL_COFFEE_1_NPC,
        GIRL_COFFEE_2_NPC,
        GIRL_COFFEE_3_NPC,
        GIRL_COFFEE_4_NPC,
        GIRL_COFFEE_5_NPC,
        GIRL_COFFEE_6_NPC,
        GIRL_COFFEE_7_NPC,
        BOY_EAT_1_NPC,
        BOY_EAT_2_NPC,
        BOY_EAT_3_NPC,
        BOY_EAT_4_NPC,
        BOY_EAT_5_NPC,
        BOY_EAT_6_NPC,
        BOY_EAT_7_NPC,
        OLDLADY_COFFEE_NPC,
        WOMAN_SLEEP_1_NPC,
        WOMAN_SLEEP_2_NPC,
        WOMAN_SLEEP_3_NPC,
        WOMAN_SLEEP_4_NPC,
        WOMAN_SLEEP_5_NPC,
        WOMAN_SLEEP_6_NPC,
        WOMAN_SLEEP_7_NPC,
        GIRL_POPCORN_1_NPC,
        GIRL_POPCORN_2_NPC,
        GIRL_POPCORN_3_NPC,
        GIRL_POPCORN_4_NPC,
        GIRL_POPCORN_5_NPC,
        GIRL_POPCORN_6_NPC,
        GIRL_POPCORN_7_NPC,
        GIRL_GYM_2_NPC,
        GIRL_GYM_3_NPC,
        GIRL_GYM_4_NPC,
        GIRL_GYM_5_NPC,
        GIRL_GYM_6_NPC,
        GIRL_GYM_7_NPC,
        PRINCIPAL_WALK_1_NPC,
        PRINCIPAL_WALK_2_NPC,
        PRINCIPAL_WALK_3_NPC,
        BOY_CABINET_1_NPC,
        BOY_CABINET_2_NPC,
        BOY_CABINET_3_NPC,
        BOY_CABINET_4_NPC,
        BOY_CABINET_5_NPC,
        BOY_CABINET_6_NPC,
        BOY_CABINET_7_NPC,
        GYM_BOY_FAT_1_NPC,
        GYM_BOY_FAT_2_NPC,
        GYM_BOY_FAT_3_NPC,
        GYM_BOY_FAT_4_NPC,
        GYM_BOY_FAT_5_NPC,
        GYM_BOY_FAT_6_NPC,
        GYM_BOY_FAT_7_NPC,
        GYM_GIRL_HULA_1_NPC,
        GYM_GIRL_HULA_2_NPC,
        GYM_GIRL_HULA_3_NPC,
        GYM_GIRL_HULA_4_NPC,
        GYM_GIRL_HULA_5_NPC,
        GYM_GIRL_HULA_6_NPC,
        GYM_GIRL_HULA_7_NPC,
        GYM_BOY_MUSCLE_1_NPC,
        GYM_BOY_MUSCLE_2_NPC,
        GYM_BOY_MUSCLE_3_NPC,
        GYM_BOY_MUSCLE_4_NPC,
        GYM_BOY_MUSCLE_5_NPC,
        GYM_BOY_MUSCLE_6_NPC,
        GYM_BOY_MUSCLE_7_NPC,
        GYM_BOY_MUSCLE_8_NPC,
        OLDWOMAN_BOOK_NPC,
        WOMAN_JUICE_1_NPC,
        WOMAN_JUICE_2_NPC,
        WOMAN_JUICE_3_NPC,
        WOMAN_JUICE_4_NPC,
        WOMAN_JUICE_5_NPC,
        WOMAN_JUICE_6_NPC,
        WOMAN_JUICE_7_NPC,
        POLICE_SHOPPING_NPC,
        WAITER_TALK_LEFT01_NPC,
        GIRL_TALK_RIGHT01_NPC,
        GIRL_TALK_LEFT01_NPC,
        BOY_TALK_RIGHT01_NPC,
        BOY_TALK_LEFT01_NPC,
        GIRL_TALK_RIGHT02_NPC,
        GIRL_TALK_LEFT02_NPC,
        BOY_TALK_LEFT02_NPC,
        GIRL_ICECREAM_ICECREAM,
        GIRL_COFFEE_HOT_CHOCOLATE_CUP,
        OLDLADY_COFFEE_HOT_CHOCOLATE_CUP,
        BOY_EAT_PIZZA,
        GIRL_POPCORN_POPCORN,
        GIRL_GYM_1_POMS,
        GIRL_GYM_2_POMS,
        GIRL_GYM_3_POMS,
        GIRL_GYM_4_POMS,
        GIRL_GYM_5_POMS,
        GIRL_GYM_6_POMS,
        GIRL_GYM_7_POMS,
        PRINCIPAL_WALK_1_CRUTCH,
        PRINCIPAL_WALK_2_CRUTCH,
        PRINCIPAL_WALK_3_CRUTCH,
        BOY_CABINET_1_DOOR,
        BOY_CABINET_2_DOOR,
        BOY_CABINET_3_DOOR,
        BOY_CABINET_4_DOOR,
        BOY_CABINET_5_DOOR,
        BOY_CABINET_6_DOOR,
        BOY_CABINET_7_DOOR,
        GYM_BOY_FAT_1_DUMBBELL,
        GYM_BOY_FAT_2_DUMBBELL,
        GYM_BOY_FAT_3_DUMBBELL,
        GYM_BOY_FAT_4_DUMBBELL,
        GYM_BOY_FAT_5_DUMBBELL,
        GYM_BOY_FAT_6_DUMBBELL,
        GYM_GIRL_HULA_1_HULA,
        GYM_GIRL_HULA_2_HULA,
        GYM_GIRL_HULA_3_HULA,
        GYM_GIRL_HULA_4_HULA,
        GYM_GIRL_HULA_5_HULA,
        GYM_GIRL_HULA_6_HULA,
        WOMAN_JUICE_1_JUICE,
        WOMAN_JUICE_2_JUICE,
        WOMAN_JUICE_3_JUICE,
        WOMAN_JUICE_4_JUICE,
        WOMAN_JUICE_5_JUICE,
        WOMAN_JUICE_6_JUICE,
        WOMAN_JUICE_7_JUICE,
        POLICE_SHOPPING_INTERPHONE,
        GIRL_TALK_LEFT01_BAG,
        GIRL_TALK_LEFT02_BAG,
    };
    // The list has static storage, so the reference outlives the call and a caller can loop over
    // it without copying several hundred pointers.
    return all;
}

} // namespace Game
