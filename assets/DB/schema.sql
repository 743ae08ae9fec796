-- The shipped game database: every table the game reads and writes, and its version.
-- Built into DB/game.db at build time (app/tools/BuildGameDb.cpp); rows live in rows/<table>.json.
-- Raise db_version when the shipped content changes: installed games then take the new
-- configuration and keep the player's state rows.

CREATE TABLE db_version (db_version_version INTEGER NOT NULL);
INSERT INTO db_version (db_version_version) VALUES (2);

-- One row per state model, keyed by its state name. New rows count as in step with the server.
CREATE TABLE state (
    state_id TEXT PRIMARY KEY NOT NULL,
    state_data TEXT NOT NULL DEFAULT '{}',
    state_sync INTEGER NOT NULL DEFAULT 0
);

-- Text settings of the server sync.
CREATE TABLE sync_info (
    sync_info_key TEXT PRIMARY KEY NOT NULL,
    sync_info_value TEXT NOT NULL DEFAULT ''
);
-- The values the server sync keeps; a value is only ever written into its existing row.
INSERT INTO sync_info (sync_info_key) VALUES ('token'), ('lastStateUpdate'), ('lastConfigUpdate'),
    ('lastSharedStateUpdate'), ('createdDate'), ('maxProgress');

-- Configuration tables: one JSON item per row, read by the configuration models.
CREATE TABLE mirl_config (mirl_config_id TEXT PRIMARY KEY NOT NULL, mirl_config_data TEXT NOT NULL);
CREATE TABLE achievement_config (achievement_config_id TEXT PRIMARY KEY NOT NULL, achievement_config_data TEXT NOT NULL);
CREATE TABLE category_config (category_config_id TEXT PRIMARY KEY NOT NULL, category_config_data TEXT NOT NULL);
CREATE TABLE collectible_config (collectible_config_id TEXT PRIMARY KEY NOT NULL, collectible_config_data TEXT NOT NULL);
CREATE TABLE event_config (event_config_id TEXT PRIMARY KEY NOT NULL, event_config_data TEXT NOT NULL);
CREATE TABLE general_parameter_config (general_parameter_config_id TEXT PRIMARY KEY NOT NULL, general_parameter_config_data TEXT NOT NULL);
CREATE TABLE item_config (item_config_id TEXT PRIMARY KEY NOT NULL, item_config_data TEXT NOT NULL);
CREATE TABLE item_group_config (item_group_config_id TEXT PRIMARY KEY NOT NULL, item_group_config_data TEXT NOT NULL);
CREATE TABLE leaderboard_config (leaderboard_config_id TEXT PRIMARY KEY NOT NULL, leaderboard_config_data TEXT NOT NULL);
CREATE TABLE rank_config (rank_config_id TEXT PRIMARY KEY NOT NULL, rank_config_data TEXT NOT NULL);
CREATE TABLE reward_config (reward_config_id TEXT PRIMARY KEY NOT NULL, reward_config_data TEXT NOT NULL);
CREATE TABLE reward_item_config (reward_item_config_id TEXT PRIMARY KEY NOT NULL, reward_item_config_data TEXT NOT NULL);
CREATE TABLE text_config (text_config_id TEXT PRIMARY KEY NOT NULL, text_config_data TEXT NOT NULL);

-- Shared-state tables: one JSON item per row, with its sync flag (rows the server sends
-- arrive without one and count as in step).
CREATE TABLE event_state (event_state_id TEXT PRIMARY KEY NOT NULL, event_state_data TEXT NOT NULL, event_state_sync INTEGER NOT NULL DEFAULT 0);
CREATE TABLE level_state (level_state_id TEXT PRIMARY KEY NOT NULL, level_state_data TEXT NOT NULL, level_state_sync INTEGER NOT NULL DEFAULT 0);
CREATE TABLE relationship_score_state (relationship_score_state_id TEXT PRIMARY KEY NOT NULL, relationship_score_state_data TEXT NOT NULL, relationship_score_state_sync INTEGER NOT NULL DEFAULT 0);
CREATE TABLE relationship_state (relationship_state_id TEXT PRIMARY KEY NOT NULL, relationship_state_data TEXT NOT NULL, relationship_state_sync INTEGER NOT NULL DEFAULT 0);
CREATE TABLE request_state (request_state_id TEXT PRIMARY KEY NOT NULL, request_state_data TEXT NOT NULL, request_state_sync INTEGER NOT NULL DEFAULT 0);
