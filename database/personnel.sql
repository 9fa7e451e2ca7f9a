-- The personnel file (员工档案): adding and changing an employee's record. The application reads
-- personnel_file itself; every change goes through these procedures, which check that the caller's
-- session may run 员工档案 (administrators, and employees granted its menu entry) and refuse a stale
-- edit by the record's version.
-- Load after business.sql, as a database administrator.
USE qevk_oa;

DELIMITER $$

-- ---- Internal: not granted to anyone ---------------------------------------------------------------

-- Checks the fields of a record and gives its 入职日期 ('' = none, else 'YYYY-MM-DD') as a date;
-- refuses with a message naming the field at fault.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE personnel_checked(IN p_number VARCHAR(255),
    IN p_name VARCHAR(255), IN p_sex VARCHAR(255), IN p_department VARCHAR(255), IN p_post VARCHAR(255),
    IN p_phone VARCHAR(255), IN p_joined VARCHAR(255), OUT p_joined_date DATE)
  NO SQL SQL SECURITY DEFINER
BEGIN
  SET p_joined_date = NULL;
  IF p_number IS NULL OR p_number NOT REGEXP '^[0-9A-Za-z]{1,32}$' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '“员工编号”须为 1 到 32 个字母或数字。';
  END IF;
  IF p_name IS NULL OR TRIM(p_name) = '' OR CHAR_LENGTH(p_name) > 32 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '“姓名”不能为空，最多 32 个字。';
  END IF;
  IF p_sex IS NULL OR p_sex NOT IN ('男', '女') THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '“性别”须为“男”或“女”。';
  END IF;
  IF p_department IS NULL OR CHAR_LENGTH(p_department) > 32 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '“部门”最多 32 个字。';
  END IF;
  IF p_post IS NULL OR CHAR_LENGTH(p_post) > 32 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '“职务”最多 32 个字。';
  END IF;
  IF p_phone IS NULL OR p_phone NOT REGEXP '^[0-9+() -]{0,32}$' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '“电话”只能由数字、空格和 + - ( ) 组成，最多 32 个字符。';
  END IF;
  IF p_joined IS NULL THEN
    SET p_joined = '';
  END IF;
  IF p_joined <> '' THEN
    IF p_joined NOT REGEXP '^[0-9]{4}-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])$' OR LEFT(p_joined, 4) < '1900'
       OR CAST(RIGHT(p_joined, 2) AS UNSIGNED) > DAY(LAST_DAY(CONCAT(LEFT(p_joined, 7), '-01'))) THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '“入职日期”须为 年-月-日 形式的日期，例如 2020-03-01。';
    END IF;
    SET p_joined_date = p_joined;
  END IF;
END$$

-- ---- Called by the application ---------------------------------------------------------------------

-- Refuses unless the session may run 员工档案; the window asks before it shows the records.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE personnel_open(IN p_token VARCHAR(128))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_account VARCHAR(32);
  CALL require_right(p_token, '', '员工档案', '员工档案', v_account);
END$$

-- Adds an employee's record (version 0); refuses a number that is taken.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE personnel_add(IN p_token VARCHAR(128),
    IN p_number VARCHAR(255), IN p_name VARCHAR(255), IN p_sex VARCHAR(255), IN p_department VARCHAR(255),
    IN p_post VARCHAR(255), IN p_phone VARCHAR(255), IN p_joined VARCHAR(255))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_account VARCHAR(32);
  DECLARE v_joined DATE;
  DECLARE v_message VARCHAR(200);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    RESIGNAL;
  END;
  CALL require_right(p_token, '', '员工档案', '员工档案', v_account);
  CALL personnel_checked(p_number, p_name, p_sex, p_department, p_post, p_phone, p_joined, v_joined);
  START TRANSACTION;
  IF EXISTS (SELECT 1 FROM personnel_file WHERE `员工编号` = p_number FOR UPDATE) THEN
    SET v_message = CONCAT('员工编号 ', p_number, ' 已有档案。');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_message;
  END IF;
  INSERT INTO personnel_file (`员工编号`, `姓名`, `性别`, `部门`, `职务`, `电话`, `入职日期`, version)
    VALUES (p_number, TRIM(p_name), p_sex, TRIM(p_department), TRIM(p_post), TRIM(p_phone), v_joined, 0);
  COMMIT;
END$$

-- Changes an employee's record when it still has the version the form read; the number stays.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE personnel_edit(IN p_token VARCHAR(128),
    IN p_number VARCHAR(255), IN p_version INT, IN p_name VARCHAR(255), IN p_sex VARCHAR(255),
    IN p_department VARCHAR(255), IN p_post VARCHAR(255), IN p_phone VARCHAR(255), IN p_joined VARCHAR(255))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_account VARCHAR(32);
  DECLARE v_joined DATE;
  DECLARE v_version INT DEFAULT NULL;
  DECLARE v_message VARCHAR(200);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    RESIGNAL;
  END;
  CALL require_right(p_token, '', '员工档案', '员工档案', v_account);
  CALL personnel_checked(p_number, p_name, p_sex, p_department, p_post, p_phone, p_joined, v_joined);
  START TRANSACTION;
  SET v_version = (SELECT version FROM personnel_file WHERE `员工编号` = p_number FOR UPDATE);
  IF v_version IS NULL THEN
    SET v_message = CONCAT('员工编号 ', p_number, ' 的档案已不存在，请关闭后重新打开。');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_message;
  END IF;
  IF p_version IS NULL OR v_version <> p_version THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '该员工档案已被其他人修改，请关闭后重新打开。';
  END IF;
  UPDATE personnel_file SET `姓名` = TRIM(p_name), `性别` = p_sex, `部门` = TRIM(p_department),
      `职务` = TRIM(p_post), `电话` = TRIM(p_phone), `入职日期` = v_joined, version = version + 1
    WHERE `员工编号` = p_number;
  COMMIT;
END$$

DELIMITER ;

GRANT EXECUTE ON PROCEDURE qevk_oa.personnel_open TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.personnel_add TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.personnel_edit TO orvanta_application;
