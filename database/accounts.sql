-- Accounts, sessions and rights: the tables only the account procedures read, and the procedures.
-- Every Shell connects with the same application credential, which may not read password hashes or
-- sessions, nor change accounts or rights; it calls these procedures instead. They run with the rights
-- of orvanta_owner, an account nobody can log in with (database/roles.sql creates it and the grants).
-- Load after schema.sql, as a database administrator.
USE qevk_oa;

-- Settings of logins and sessions, one row. The application may read them.
CREATE TABLE account_policy (
  id TINYINT NOT NULL DEFAULT 1,
  failure_limit INT NOT NULL DEFAULT 5,           -- failed logins in a row that lock the account
  failure_delay_ms INT NOT NULL DEFAULT 400,      -- wait after the first failure; doubles with each
  failure_delay_max_ms INT NOT NULL DEFAULT 6400, -- the longest wait
  session_hours INT NOT NULL DEFAULT 12,          -- a session unused for this long has expired
  min_password_length INT NOT NULL DEFAULT 8,
  hash_opslimit INT NOT NULL DEFAULT 2,           -- Argon2id passes of new password hashes
  hash_memlimit_kib INT NOT NULL DEFAULT 65536,   -- and their memory
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;
INSERT INTO account_policy (id) VALUES (1);

-- A random secret that gives an unknown account stable, unguessable hash parameters, so that asking
-- for them tells nobody whether the account exists.
CREATE TABLE account_secrets (
  id TINYINT NOT NULL DEFAULT 1,
  decoy_key CHAR(64) CHARACTER SET ascii NOT NULL,
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;
INSERT INTO account_secrets (id, decoy_key) VALUES (1, LOWER(HEX(RANDOM_BYTES(32))));

-- Failed logins in a row per account name as typed; cleared by a successful login or an unlock.
CREATE TABLE login_failures (
  account VARCHAR(32) NOT NULL,
  failures INT NOT NULL DEFAULT 0,
  last_failure DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (account)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- What administrators and employees changed about accounts: who, what, whom, when, from where.
CREATE TABLE audit_log (
  id BIGINT NOT NULL AUTO_INCREMENT,
  at DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  actor VARCHAR(32) NOT NULL,               -- the acting account; '' for the database administrator
  action VARCHAR(32) NOT NULL,              -- e.g. create_account, lock, grant
  target VARCHAR(32) NOT NULL DEFAULT '',   -- the account acted on
  detail VARCHAR(200) NOT NULL DEFAULT '',  -- e.g. the menu entry granted
  address VARCHAR(64) NOT NULL DEFAULT '',  -- the actor's address, as its session recorded it
  PRIMARY KEY (id),
  KEY audit_log_at (at)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

ALTER TABLE gly ADD COLUMN last_login DATETIME NULL;

DELIMITER $$

-- ---- Internal: not granted to anyone ---------------------------------------------------------------

-- The stored hash's parameter part ("$argon2id$v=19$m=…,t=…,p=…$salt"), or a decoy one made from the
-- account name when there is no usable hash.
CREATE DEFINER = 'orvanta_owner'@'localhost' FUNCTION hash_setting(p_account VARCHAR(32), p_hash VARCHAR(128))
  RETURNS VARCHAR(128) CHARACTER SET ascii
  READS SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_key CHAR(64) DEFAULT '';
  DECLARE v_ops INT DEFAULT 2;
  DECLARE v_mem INT DEFAULT 65536;
  IF p_hash LIKE '$argon2id$v=19$m=%$%$%' THEN
    RETURN LEFT(p_hash, LENGTH(p_hash) - LENGTH(SUBSTRING_INDEX(p_hash, '$', -1)) - 1);
  END IF;
  SELECT decoy_key INTO v_key FROM account_secrets WHERE id = 1;
  SELECT hash_opslimit, hash_memlimit_kib INTO v_ops, v_mem FROM account_policy WHERE id = 1;
  RETURN CONCAT('$argon2id$v=19$m=', v_mem, ',t=', v_ops, ',p=1$',
                TRIM(TRAILING '=' FROM TO_BASE64(LEFT(UNHEX(SHA2(CONCAT(v_key, UPPER(p_account)), 256)), 16))));
END$$

-- The account and address behind a session token that is known, unexpired and not locked; the
-- session counts as used now. Refuses with a message otherwise.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE session_account(IN p_token VARCHAR(128),
    OUT p_account VARCHAR(32), OUT p_address VARCHAR(64))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_id INT DEFAULT NULL;
  DECLARE v_hours INT DEFAULT 12;
  SET p_account = NULL, p_address = NULL;
  SELECT session_hours INTO v_hours FROM account_policy WHERE id = 1;
  SELECT s.id, s.account, s.address INTO v_id, p_account, p_address FROM login_sessions s
    JOIN gly g ON BINARY g.`管理员` = BINARY s.account
    WHERE s.token_hash = SHA2(p_token, 256) AND s.last_seen >= NOW() - INTERVAL v_hours HOUR
      AND g.`锁定用户` <> '1'
    LIMIT 1;
  IF v_id IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '会话无效或已过期，请重新登录。';
  END IF;
  UPDATE login_sessions SET last_seen = NOW() WHERE id = v_id;
END$$

-- The account and address behind the token, which must hold the right to administer accounts.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE administrator_session(IN p_token VARCHAR(128),
    OUT p_account VARCHAR(32), OUT p_address VARCHAR(64))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  CALL session_account(p_token, p_account, p_address);
  IF NOT EXISTS (SELECT 1 FROM administrators WHERE BINARY account = BINARY p_account) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '没有“账户管理”权限：只有管理员可以管理账户和权限。';
  END IF;
END$$

CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE write_audit(IN p_actor VARCHAR(32), IN p_action VARCHAR(32),
    IN p_target VARCHAR(32), IN p_detail VARCHAR(200), IN p_address VARCHAR(64))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  INSERT INTO audit_log (actor, action, target, detail, address)
    VALUES (COALESCE(p_actor, ''), p_action, COALESCE(p_target, ''), COALESCE(p_detail, ''), COALESCE(p_address, ''));
END$$

-- The account as stored, or a refusal naming it.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE existing_account(IN p_account VARCHAR(32), OUT p_stored VARCHAR(32))
  READS SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_message VARCHAR(200);
  SET p_stored = NULL;
  SELECT `管理员` INTO p_stored FROM gly WHERE BINARY `管理员` = BINARY p_account LIMIT 1;
  IF p_stored IS NULL THEN
    SET v_message = CONCAT('账户“', LEFT(COALESCE(p_account, ''), 32), '”不存在。');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_message;
  END IF;
END$$

CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE check_hash(IN p_hash VARCHAR(128))
  NO SQL SQL SECURITY DEFINER
BEGIN
  IF p_hash IS NULL OR p_hash NOT LIKE '$argon2id$v=19$m=%,t=%,p=%$%$%' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '密码散列的格式不对。';
  END IF;
END$$

-- ---- Login and logout: granted to the application ---------------------------------------------------

-- The Argon2id parameters and salt of an account's password (never the hash) and the length of the
-- hash in bytes. An unknown account gets parameters of the same kind.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE login_parameters(IN p_account VARCHAR(32),
    OUT p_setting VARCHAR(128), OUT p_hash_bytes INT)
  READS SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_hash VARCHAR(128) DEFAULT NULL;
  SELECT p.hash INTO v_hash FROM gly g JOIN password_hashes p ON p.account = g.`管理员`
    WHERE g.`管理员` = p_account LIMIT 1;
  SET p_setting = hash_setting(p_account, v_hash);
  SET p_hash_bytes = IF(v_hash LIKE '$argon2id$%', FLOOR(LENGTH(SUBSTRING_INDEX(v_hash, '$', -1)) * 3 / 4), 32);
END$$

-- Compares the hash the client derived from the typed password with the stored one. Outcome:
-- 'accepted' with the account as stored and a new session token; 'locked' (right password, locked
-- account); 'refused' for a wrong password and an unknown account alike, after a wait that grows
-- with the failures in a row. The failure that reaches the limit locks the account.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE login(IN p_account VARCHAR(32), IN p_hash VARCHAR(128),
    IN p_address VARCHAR(64), OUT p_outcome VARCHAR(16), OUT p_stored_account VARCHAR(32), OUT p_token CHAR(64))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_account VARCHAR(32) DEFAULT NULL;
  DECLARE v_locked VARCHAR(4) DEFAULT '0';
  DECLARE v_hash VARCHAR(128) DEFAULT NULL;
  DECLARE v_failures INT DEFAULT 0;
  DECLARE v_limit INT DEFAULT 5;
  DECLARE v_delay INT DEFAULT 400;
  DECLARE v_delay_max INT DEFAULT 6400;
  SET p_outcome = 'refused', p_stored_account = NULL, p_token = NULL;
  SELECT failure_limit, failure_delay_ms, failure_delay_max_ms INTO v_limit, v_delay, v_delay_max
    FROM account_policy WHERE id = 1;
  SELECT g.`管理员`, g.`锁定用户`, p.hash INTO v_account, v_locked, v_hash
    FROM gly g LEFT JOIN password_hashes p ON p.account = g.`管理员` WHERE g.`管理员` = p_account LIMIT 1;
  IF v_hash LIKE '$argon2id$%' AND COALESCE(p_hash, '') <> ''
     AND CAST(SUBSTRING_INDEX(v_hash, '$', -1) AS BINARY) = CAST(p_hash AS BINARY) THEN
    SET p_stored_account = v_account;
    IF v_locked = '1' THEN
      SET p_outcome = 'locked';
    ELSE
      DELETE FROM login_failures WHERE account = v_account;
      SET p_token = LOWER(HEX(RANDOM_BYTES(32)));
      INSERT INTO login_sessions (account, token_hash, address, created, last_seen)
        VALUES (v_account, SHA2(p_token, 256), COALESCE(p_address, ''), NOW(), NOW());
      UPDATE gly SET last_login = NOW() WHERE `管理员` = v_account;
      SET p_outcome = 'accepted';
    END IF;
  ELSE
    INSERT INTO login_failures (account, failures, last_failure) VALUES (COALESCE(v_account, p_account), 1, NOW())
      ON DUPLICATE KEY UPDATE failures = failures + 1, last_failure = NOW();
    SELECT failures INTO v_failures FROM login_failures WHERE account = COALESCE(v_account, p_account);
    IF v_account IS NOT NULL AND v_failures >= v_limit AND v_locked <> '1' THEN
      UPDATE gly SET `锁定用户` = '1' WHERE `管理员` = v_account;
      CALL write_audit('', 'lock', v_account, CONCAT(v_failures, ' 次登录失败'), p_address);
    END IF;
    DO SLEEP(LEAST(v_delay_max, v_delay * POW(2, LEAST(v_failures - 1, 16))) / 1000);
  END IF;
END$$

-- Ends the session of the token (logout and exit). Answers nothing; an unknown token changes nothing.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE end_session(IN p_token VARCHAR(128))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DELETE FROM login_sessions WHERE token_hash = SHA2(p_token, 256);
END$$

-- An employee's own new password: the old one's hash (derived with login_parameters' setting) must
-- match; the new hash is a whole Argon2id hash string.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE change_own_password(IN p_token VARCHAR(128),
    IN p_old_hash VARCHAR(128), IN p_new_hash VARCHAR(128))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_account VARCHAR(32);
  DECLARE v_address VARCHAR(64);
  DECLARE v_hash VARCHAR(128) DEFAULT NULL;
  CALL session_account(p_token, v_account, v_address);
  CALL check_hash(p_new_hash);
  SELECT hash INTO v_hash FROM password_hashes WHERE account = v_account;
  IF v_hash IS NULL OR COALESCE(p_old_hash, '') = ''
     OR CAST(SUBSTRING_INDEX(v_hash, '$', -1) AS BINARY) <> CAST(p_old_hash AS BINARY) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '原密码不正确。';
  END IF;
  UPDATE password_hashes SET hash = p_new_hash, changed = NOW() WHERE account = v_account;
  CALL write_audit(v_account, 'change_password', v_account, '', v_address);
END$$

-- ---- Administration: granted to the application, refused to all but administrators -------------------

CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE create_account(IN p_token VARCHAR(128),
    IN p_account VARCHAR(32), IN p_hash VARCHAR(128))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_message VARCHAR(200);
  DECLARE v_actor VARCHAR(32);
  DECLARE v_address VARCHAR(64);
  CALL administrator_session(p_token, v_actor, v_address);
  CALL check_hash(p_hash);
  IF NOT EXISTS (SELECT 1 FROM personnel_file WHERE BINARY `员工编号` = BINARY p_account) THEN
    SET v_message = CONCAT('员工“', LEFT(COALESCE(p_account, ''), 32), '”不在员工档案中。');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_message;
  END IF;
  IF EXISTS (SELECT 1 FROM gly WHERE `管理员` = p_account) THEN
    SET v_message = CONCAT('账户“', p_account, '”已经存在。');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_message;
  END IF;
  INSERT INTO gly (`管理员`) VALUES (p_account);
  INSERT INTO password_hashes (account, hash) VALUES (p_account, p_hash)
    ON DUPLICATE KEY UPDATE hash = p_hash, changed = NOW();
  CALL write_audit(v_actor, 'create_account', p_account, '', v_address);
END$$

CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE reset_password(IN p_token VARCHAR(128),
    IN p_account VARCHAR(32), IN p_hash VARCHAR(128))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_actor VARCHAR(32);
  DECLARE v_address VARCHAR(64);
  DECLARE v_account VARCHAR(32);
  CALL administrator_session(p_token, v_actor, v_address);
  CALL existing_account(p_account, v_account);
  CALL check_hash(p_hash);
  INSERT INTO password_hashes (account, hash) VALUES (v_account, p_hash)
    ON DUPLICATE KEY UPDATE hash = p_hash, changed = NOW();
  DELETE FROM login_failures WHERE account = v_account;
  CALL write_audit(v_actor, 'reset_password', v_account, '', v_address);
END$$

CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE lock_account(IN p_token VARCHAR(128), IN p_account VARCHAR(32))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_actor VARCHAR(32);
  DECLARE v_address VARCHAR(64);
  DECLARE v_account VARCHAR(32);
  CALL administrator_session(p_token, v_actor, v_address);
  CALL existing_account(p_account, v_account);
  UPDATE gly SET `锁定用户` = '1' WHERE `管理员` = v_account;
  CALL write_audit(v_actor, 'lock', v_account, '', v_address);
END$$

CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE unlock_account(IN p_token VARCHAR(128), IN p_account VARCHAR(32))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_actor VARCHAR(32);
  DECLARE v_address VARCHAR(64);
  DECLARE v_account VARCHAR(32);
  CALL administrator_session(p_token, v_actor, v_address);
  CALL existing_account(p_account, v_account);
  UPDATE gly SET `锁定用户` = '0' WHERE `管理员` = v_account;
  DELETE FROM login_failures WHERE account = v_account;
  CALL write_audit(v_actor, 'unlock', v_account, '', v_address);
END$$

-- Grants or revokes a menu entry (sys_menu.id) to an account.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE grant_menu(IN p_token VARCHAR(128), IN p_account VARCHAR(32),
    IN p_menu_id INT)
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_message VARCHAR(200);
  DECLARE v_actor VARCHAR(32);
  DECLARE v_address VARCHAR(64);
  DECLARE v_account VARCHAR(32);
  CALL administrator_session(p_token, v_actor, v_address);
  CALL existing_account(p_account, v_account);
  IF NOT EXISTS (SELECT 1 FROM sys_menu WHERE id = p_menu_id) THEN
    SET v_message = CONCAT('菜单项 ', COALESCE(p_menu_id, 'NULL'), ' 不存在。');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_message;
  END IF;
  INSERT IGNORE INTO menu_rights (account, menu_id) VALUES (v_account, p_menu_id);
  CALL write_audit(v_actor, 'grant', v_account, CONCAT('菜单项 ', p_menu_id), v_address);
END$$

CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE revoke_menu(IN p_token VARCHAR(128), IN p_account VARCHAR(32),
    IN p_menu_id INT)
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_actor VARCHAR(32);
  DECLARE v_address VARCHAR(64);
  DECLARE v_account VARCHAR(32);
  CALL administrator_session(p_token, v_actor, v_address);
  CALL existing_account(p_account, v_account);
  DELETE FROM menu_rights WHERE account = v_account AND menu_id = p_menu_id;
  CALL write_audit(v_actor, 'revoke', v_account, CONCAT('菜单项 ', COALESCE(p_menu_id, 'NULL')), v_address);
END$$

-- Ends every session of an account; its Shells are refused by the message server at their next login.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE end_account_sessions(IN p_token VARCHAR(128),
    IN p_account VARCHAR(32))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_actor VARCHAR(32);
  DECLARE v_address VARCHAR(64);
  DECLARE v_account VARCHAR(32);
  CALL administrator_session(p_token, v_actor, v_address);
  CALL existing_account(p_account, v_account);
  DELETE FROM login_sessions WHERE account = v_account;
  CALL write_audit(v_actor, 'end_sessions', v_account, CONCAT(ROW_COUNT(), ' 个会话'), v_address);
END$$

-- The sessions not yet expired: id, account, address, created, last_seen.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE list_sessions(IN p_token VARCHAR(128))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_actor VARCHAR(32);
  DECLARE v_address VARCHAR(64);
  DECLARE v_hours INT DEFAULT 12;
  CALL administrator_session(p_token, v_actor, v_address);
  SELECT session_hours INTO v_hours FROM account_policy WHERE id = 1;
  SELECT id, account, address, created, last_seen FROM login_sessions
    WHERE last_seen >= NOW() - INTERVAL v_hours HOUR ORDER BY account, created;
END$$

-- The newest audit rows, at most p_limit (1 to 1000): at, actor, action, target, detail, address.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE read_audit(IN p_token VARCHAR(128), IN p_limit INT)
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_actor VARCHAR(32);
  DECLARE v_address VARCHAR(64);
  DECLARE v_limit INT DEFAULT 100;
  CALL administrator_session(p_token, v_actor, v_address);
  SET v_limit = GREATEST(1, LEAST(1000, COALESCE(p_limit, 100)));
  SELECT at, actor, action, target, detail, address FROM audit_log ORDER BY id DESC LIMIT v_limit;
END$$

-- ---- For the database administrator only (granted to no application account) -----------------------

-- Creates or repairs an administrator account without a session: the first one of a new office, or
-- one whose password nobody knows any more.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE bootstrap_administrator(IN p_account VARCHAR(32),
    IN p_hash VARCHAR(128))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_message VARCHAR(200);
  CALL check_hash(p_hash);
  IF NOT EXISTS (SELECT 1 FROM personnel_file WHERE BINARY `员工编号` = BINARY p_account) THEN
    SET v_message = CONCAT('员工“', LEFT(COALESCE(p_account, ''), 32), '”不在员工档案中。');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_message;
  END IF;
  INSERT IGNORE INTO gly (`管理员`) VALUES (p_account);
  UPDATE gly SET `锁定用户` = '0' WHERE `管理员` = p_account;
  INSERT INTO password_hashes (account, hash) VALUES (p_account, p_hash)
    ON DUPLICATE KEY UPDATE hash = p_hash, changed = NOW();
  INSERT IGNORE INTO administrators (account) VALUES (p_account);
  DELETE FROM login_failures WHERE account = p_account;
  CALL write_audit('', 'bootstrap_administrator', p_account, USER(), '');
END$$

DELIMITER ;
