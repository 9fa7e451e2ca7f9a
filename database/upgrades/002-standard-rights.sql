-- Upgrade 2: what an office made without the demo needs to take on its first people. The standard
-- rights (the menu entries every new account gets, and those of a role an administrator grants), and
-- the first employee's record made together with the first administrator. A revoke names an existing
-- menu entry, as a grant does.
-- Runs as a database administrator (orvanta-database upgrade, or load-order for a new database). Safe to
-- run again after a failure part way. The rows of standard_rights are system data (system.sql).
USE qevk_oa;

-- The menu entries (sys_menu.id, each with its sub-tree) of a role: 'staff' is what every new account
-- gets; the others an administrator grants on top.
CREATE TABLE IF NOT EXISTS standard_rights (
  role VARCHAR(16) NOT NULL,
  menu_id INT NOT NULL,
  PRIMARY KEY (role, menu_id)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

GRANT SELECT ON qevk_oa.standard_rights TO orvanta_application;

DELIMITER $$

-- A new account gets the staff role's entries.
CREATE OR REPLACE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE create_account(IN p_token VARCHAR(128),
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
  INSERT IGNORE INTO menu_rights (account, menu_id)
    SELECT p_account, menu_id FROM standard_rights WHERE role = 'staff';
  CALL write_audit(v_actor, 'create_account', p_account, '', v_address);
END$$

CREATE OR REPLACE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE revoke_menu(IN p_token VARCHAR(128),
    IN p_account VARCHAR(32), IN p_menu_id INT)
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
  DELETE FROM menu_rights WHERE account = v_account AND menu_id = p_menu_id;
  CALL write_audit(v_actor, 'revoke', v_account, CONCAT('菜单项 ', p_menu_id), v_address);
END$$

-- Grants an account the entries of a role of standard_rights.
CREATE OR REPLACE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE grant_role(IN p_token VARCHAR(128),
    IN p_account VARCHAR(32), IN p_role VARCHAR(16))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_message VARCHAR(200);
  DECLARE v_actor VARCHAR(32);
  DECLARE v_address VARCHAR(64);
  DECLARE v_account VARCHAR(32);
  CALL administrator_session(p_token, v_actor, v_address);
  CALL existing_account(p_account, v_account);
  IF NOT EXISTS (SELECT 1 FROM standard_rights WHERE BINARY role = BINARY p_role) THEN
    SET v_message = CONCAT('角色“', LEFT(COALESCE(p_role, ''), 16), '”不存在。');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_message;
  END IF;
  INSERT IGNORE INTO menu_rights (account, menu_id)
    SELECT v_account, menu_id FROM standard_rights WHERE BINARY role = BINARY p_role;
  CALL write_audit(v_actor, 'grant_role', v_account, CONCAT('角色 ', p_role), v_address);
END$$

-- For the database administrator only, before there is any administrator: the record of the employee
-- who becomes the first one (bootstrap_administrator then makes the account). An existing record stays
-- as it is.
CREATE OR REPLACE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE bootstrap_employee(IN p_number VARCHAR(255),
    IN p_name VARCHAR(255), IN p_sex VARCHAR(255), IN p_department VARCHAR(255), IN p_post VARCHAR(255))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_joined DATE;
  IF NOT EXISTS (SELECT 1 FROM personnel_file WHERE BINARY `员工编号` = BINARY p_number) THEN
    CALL personnel_checked(p_number, p_name, p_sex, p_department, p_post, '', '', v_joined);
    INSERT INTO personnel_file (`员工编号`, `姓名`, `性别`, `部门`, `职务`, `电话`, `入职日期`, version)
      VALUES (p_number, TRIM(p_name), p_sex, TRIM(p_department), TRIM(p_post), '', v_joined, 0);
    CALL write_audit('', 'bootstrap_employee', p_number, USER(), '');
  END IF;
END$$

DELIMITER ;

-- A replaced procedure loses its grants.
GRANT EXECUTE ON PROCEDURE qevk_oa.create_account TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.revoke_menu TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.grant_role TO orvanta_application;

UPDATE schema_version SET version = 2 WHERE id = 1 AND version < 2;
