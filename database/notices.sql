-- The changes of dll_公告.dll: publishing a notice and recording that an employee read one. Each checks
-- the caller's right (business.sql) and runs in one transaction. Load after business.sql.
USE qevk_oa;

DELIMITER $$

-- Publishes a notice by the caller, dated now (发布公告).
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE notice_publish(IN p_token VARCHAR(128),
    IN p_title VARCHAR(255), IN p_body TEXT)
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_account VARCHAR(32);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    RESIGNAL;
  END;
  CALL require_right(p_token, 'dll_公告.dll', '外部接口_公告_发布', '发布公告', v_account);
  IF TRIM(COALESCE(p_title, '')) = '' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '请填写公告标题。';
  END IF;
  IF CHAR_LENGTH(TRIM(p_title)) > 200 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '公告标题不能超过200个字。';
  END IF;
  IF TRIM(COALESCE(p_body, '')) = '' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '请填写公告正文。';
  END IF;
  START TRANSACTION;
  INSERT INTO notices (title, body, author, published) VALUES (TRIM(p_title), p_body, v_account, NOW());
  COMMIT;
END$$

-- Records that the caller has read notice p_notice_id; a later reading keeps the first time. Whoever
-- may open anything of the notices module may record it.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE notice_record_read(IN p_token VARCHAR(128),
    IN p_notice_id INT)
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_account VARCHAR(32);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    RESIGNAL;
  END;
  CALL require_right(p_token, 'dll_公告.dll', NULL, '公告', v_account);
  START TRANSACTION;
  IF NOT EXISTS (SELECT 1 FROM notices WHERE id = p_notice_id) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '该公告已不存在。';
  END IF;
  INSERT INTO notice_reads (notice_id, employee) VALUES (p_notice_id, v_account)
    ON DUPLICATE KEY UPDATE read_at = read_at;
  COMMIT;
END$$

DELIMITER ;

GRANT EXECUTE ON PROCEDURE qevk_oa.notice_publish TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.notice_record_read TO orvanta_application;
