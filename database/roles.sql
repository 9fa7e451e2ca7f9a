-- The database accounts of the system and what each may do, table by table. Load after schema.sql and
-- accounts.sql, as a database administrator; database/create-users then creates the login accounts
-- that take these roles.
--
-- orvanta_owner: owns the account procedures and reaches the tables through them; nobody can log in
--   with it.
-- orvanta_application: the credential every Shell and plug-in shares. It reads and writes the office's
--   data but cannot read password hashes or sessions, nor change accounts or rights, except through
--   the procedures, which check the caller's session and rights.
-- orvanta_message_server: the message server's own: sessions, presence, online time and locks.

CREATE USER IF NOT EXISTS 'orvanta_owner'@'localhost' ACCOUNT LOCK;
GRANT SELECT, INSERT, UPDATE, DELETE, EXECUTE ON qevk_oa.* TO 'orvanta_owner'@'localhost';

CREATE ROLE IF NOT EXISTS orvanta_application;
GRANT SELECT ON qevk_oa.xtsz TO orvanta_application;
GRANT SELECT, INSERT, UPDATE ON qevk_oa.gxsz TO orvanta_application;
GRANT SELECT ON qevk_oa.gly TO orvanta_application;
GRANT SELECT ON qevk_oa.personnel_file TO orvanta_application;
GRANT SELECT ON qevk_oa.sys_menu TO orvanta_application;
GRANT SELECT ON qevk_oa.jmzt TO orvanta_application;
GRANT SELECT, INSERT, UPDATE, DELETE ON qevk_oa.zg_rc TO orvanta_application;
GRANT SELECT ON qevk_oa.message_texts TO orvanta_application;
GRANT SELECT ON qevk_oa.presence TO orvanta_application;
GRANT SELECT, INSERT, DELETE ON qevk_oa.shortcuts TO orvanta_application;
GRANT SELECT, INSERT ON qevk_oa.display_schemes TO orvanta_application;
GRANT SELECT, INSERT, DELETE ON qevk_oa.display_scheme_columns TO orvanta_application;
GRANT SELECT, INSERT, UPDATE ON qevk_oa.short_messages TO orvanta_application;
GRANT SELECT, INSERT ON qevk_oa.mail TO orvanta_application;
GRANT SELECT ON qevk_oa.house_listings TO orvanta_application;
GRANT SELECT ON qevk_oa.listing_follow_ups TO orvanta_application;
GRANT SELECT ON qevk_oa.listing_viewings TO orvanta_application;
GRANT SELECT ON qevk_oa.clients TO orvanta_application;
GRANT SELECT ON qevk_oa.client_follow_ups TO orvanta_application;
GRANT SELECT ON qevk_oa.notices TO orvanta_application;
GRANT SELECT ON qevk_oa.notice_reads TO orvanta_application;
GRANT SELECT ON qevk_oa.administrators TO orvanta_application;
GRANT SELECT ON qevk_oa.menu_rights TO orvanta_application;
GRANT SELECT ON qevk_oa.account_policy TO orvanta_application;
GRANT SELECT ON qevk_oa.internal_functions TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.login_parameters TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.login TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.end_session TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.change_own_password TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.create_account TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.reset_password TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.lock_account TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.unlock_account TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.grant_menu TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.revoke_menu TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.end_account_sessions TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.list_sessions TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.read_audit TO orvanta_application;

CREATE ROLE IF NOT EXISTS orvanta_message_server;
GRANT SELECT, UPDATE, DELETE ON qevk_oa.login_sessions TO orvanta_message_server;
GRANT SELECT, UPDATE ON qevk_oa.gly TO orvanta_message_server;
GRANT SELECT, INSERT, UPDATE, DELETE ON qevk_oa.presence TO orvanta_message_server;
GRANT SELECT, INSERT, UPDATE, DELETE ON qevk_oa.message_servers TO orvanta_message_server;
GRANT SELECT, INSERT, DELETE ON qevk_oa.login_events TO orvanta_message_server;
