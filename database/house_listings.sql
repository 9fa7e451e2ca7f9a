-- Changes of house listings (dll_房源.dll): register, edit, change the status, add follow-ups and
-- viewings. Each names the caller's session token, checks the caller's right to the function that does
-- it and runs in one transaction; edits and status changes name the `version` the form read and are
-- refused when someone else has changed the listing since.
-- Load after business.sql, as a database administrator.
USE qevk_oa;

DELIMITER $$

-- ---- Internal: not granted to anyone ---------------------------------------------------------------

-- Refuses what a listing's fields must not be (the forms check the same before they write).
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE check_listing_fields(IN p_district VARCHAR(32),
    IN p_address VARCHAR(200), IN p_rooms INT, IN p_area DECIMAL(8,2), IN p_deal_type VARCHAR(8),
    IN p_price DECIMAL(12,2))
  NO SQL SQL SECURITY DEFINER
BEGIN
  IF TRIM(COALESCE(p_district, '')) = '' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '请填写“区域”。';
  END IF;
  IF TRIM(COALESCE(p_address, '')) = '' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '请填写“地址”。';
  END IF;
  IF COALESCE(p_deal_type, '') NOT IN ('出售', '出租') THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '“类型”只能是出售或出租。';
  END IF;
  IF p_rooms IS NULL OR p_rooms < 0 OR p_rooms > 50 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '“室”必须是0到50之间的整数。';
  END IF;
  IF p_area IS NULL OR p_area <= 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '“面积”必须大于零。';
  END IF;
  IF p_price IS NULL OR p_price <= 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '“价格”必须大于零。';
  END IF;
END$$

-- The listing's version, locked for the rest of the transaction; refuses a listing that is gone or
-- that has changed since the caller read p_version.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE lock_listing_version(IN p_id INT, IN p_version INT)
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_version INT DEFAULT NULL;
  SELECT version INTO v_version FROM house_listings WHERE id = p_id FOR UPDATE;
  IF v_version IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '该房源已不存在。';
  END IF;
  IF p_version IS NULL OR v_version <> p_version THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '该房源已被其他人修改，请关闭后重新打开。';
  END IF;
END$$

-- Refuses a listing id that names no listing.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE require_listing(IN p_id INT)
  READS SQL DATA SQL SECURITY DEFINER
BEGIN
  IF NOT EXISTS (SELECT 1 FROM house_listings WHERE id = p_id) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '该房源已不存在。';
  END IF;
END$$

-- Refuses a record date that is missing or lies in the future.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE check_record_date(IN p_date DATE)
  NO SQL SQL SECURITY DEFINER
BEGIN
  IF p_date IS NULL OR p_date > CURDATE() THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '“日期”不能为空，也不能晚于今天。';
  END IF;
END$$

-- ---- Called by the application ----------------------------------------------------------------------

-- Registers a listing offered for sale or rent, with the caller as its agent; answers its id. The code
-- must be new.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE register_listing(IN p_token VARCHAR(128),
    IN p_code VARCHAR(32), IN p_district VARCHAR(32), IN p_address VARCHAR(200), IN p_layout VARCHAR(32),
    IN p_rooms INT, IN p_area DECIMAL(8,2), IN p_deal_type VARCHAR(8), IN p_price DECIMAL(12,2))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_account VARCHAR(32);
  DECLARE v_message VARCHAR(200);
  DECLARE v_id INT;
  DECLARE EXIT HANDLER FOR 1062
  BEGIN
    ROLLBACK;
    SET v_message = CONCAT('房源编号“', p_code, '”已存在，请换一个编号。');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_message;
  END;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    RESIGNAL;
  END;
  IF p_deal_type = '出租' THEN
    CALL require_right(p_token, 'dll_房源.dll', '外部接口_房源_出租登记', '出租房源登记', v_account);
  ELSE
    CALL require_right(p_token, 'dll_房源.dll', '外部接口_房源_出售登记', '出售房源登记', v_account);
  END IF;
  IF TRIM(COALESCE(p_code, '')) = '' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '请填写“房源编号”。';
  END IF;
  CALL check_listing_fields(p_district, p_address, p_rooms, p_area, p_deal_type, p_price);
  START TRANSACTION;
  INSERT INTO house_listings (listing_code, district, address, layout, rooms, area, deal_type, price, status, agent)
    VALUES (TRIM(p_code), TRIM(p_district), TRIM(p_address), TRIM(COALESCE(p_layout, '')), p_rooms, p_area,
            p_deal_type, p_price, '在售', v_account);
  SET v_id = LAST_INSERT_ID();
  COMMIT;
  SELECT v_id AS id;
END$$

-- Changes a listing's description and price. Its code, agent and status stay.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE edit_listing(IN p_token VARCHAR(128), IN p_id INT,
    IN p_version INT, IN p_district VARCHAR(32), IN p_address VARCHAR(200), IN p_layout VARCHAR(32),
    IN p_rooms INT, IN p_area DECIMAL(8,2), IN p_deal_type VARCHAR(8), IN p_price DECIMAL(12,2))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_account VARCHAR(32);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    RESIGNAL;
  END;
  CALL require_right(p_token, 'dll_房源.dll', '外部接口_房源_查询', '房源查询', v_account);
  CALL check_listing_fields(p_district, p_address, p_rooms, p_area, p_deal_type, p_price);
  START TRANSACTION;
  CALL lock_listing_version(p_id, p_version);
  UPDATE house_listings SET district = TRIM(p_district), address = TRIM(p_address),
      layout = TRIM(COALESCE(p_layout, '')), rooms = p_rooms, area = p_area, deal_type = p_deal_type,
      price = p_price, version = version + 1
    WHERE id = p_id;
  COMMIT;
END$$

-- Moves a listing to another status (在售, 已预订, 已成交, 下架) and records the change, with the
-- caller's note, as a follow-up of today.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE change_listing_status(IN p_token VARCHAR(128),
    IN p_id INT, IN p_version INT, IN p_status VARCHAR(16), IN p_note VARCHAR(400))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_account VARCHAR(32);
  DECLARE v_old VARCHAR(16);
  DECLARE v_message VARCHAR(200);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    RESIGNAL;
  END;
  CALL require_right(p_token, 'dll_房源.dll', '外部接口_房源_查询', '房源查询', v_account);
  IF COALESCE(p_status, '') NOT IN ('在售', '已预订', '已成交', '下架') THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '“状态”只能是在售、已预订、已成交或下架。';
  END IF;
  START TRANSACTION;
  CALL lock_listing_version(p_id, p_version);
  SELECT status INTO v_old FROM house_listings WHERE id = p_id;
  IF v_old = p_status THEN
    SET v_message = CONCAT('该房源已是“', p_status, '”。');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_message;
  END IF;
  UPDATE house_listings SET status = p_status, version = version + 1 WHERE id = p_id;
  INSERT INTO listing_follow_ups (listing_id, follow_date, employee, note)
    VALUES (p_id, CURDATE(), v_account,
            CONCAT('状态：', v_old, ' → ', p_status,
                   IF(TRIM(COALESCE(p_note, '')) = '', '', CONCAT('；', TRIM(p_note)))));
  COMMIT;
END$$

-- Records a follow-up of a listing by the caller.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE add_listing_follow_up(IN p_token VARCHAR(128),
    IN p_id INT, IN p_date DATE, IN p_note VARCHAR(500))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_account VARCHAR(32);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    RESIGNAL;
  END;
  CALL require_right(p_token, 'dll_房源.dll', '外部接口_房源_跟进记录', '房源跟进记录', v_account);
  CALL check_record_date(p_date);
  IF TRIM(COALESCE(p_note, '')) = '' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '请填写“跟进内容”。';
  END IF;
  START TRANSACTION;
  CALL require_listing(p_id);
  INSERT INTO listing_follow_ups (listing_id, follow_date, employee, note)
    VALUES (p_id, p_date, v_account, TRIM(p_note));
  COMMIT;
END$$

-- Records a viewing of a listing by the caller; p_client is a clients.id, or '' when the viewer is no
-- registered client.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE add_listing_viewing(IN p_token VARCHAR(128),
    IN p_id INT, IN p_date DATE, IN p_client VARCHAR(16), IN p_feedback VARCHAR(500))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_account VARCHAR(32);
  DECLARE v_client INT DEFAULT NULL;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    RESIGNAL;
  END;
  CALL require_right(p_token, 'dll_房源.dll', '外部接口_房源_带看记录', '带看记录', v_account);
  CALL check_record_date(p_date);
  IF TRIM(COALESCE(p_feedback, '')) = '' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '请填写“客户反馈”。';
  END IF;
  START TRANSACTION;
  CALL require_listing(p_id);
  IF TRIM(COALESCE(p_client, '')) <> '' THEN
    IF TRIM(p_client) REGEXP '^[0-9]{1,9}$' THEN
      SELECT id INTO v_client FROM clients WHERE id = TRIM(p_client) + 0;
    END IF;
    IF v_client IS NULL THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '所选客户已不存在。';
    END IF;
  END IF;
  INSERT INTO listing_viewings (listing_id, viewing_date, employee, client_id, feedback)
    VALUES (p_id, p_date, v_account, v_client, TRIM(p_feedback));
  COMMIT;
END$$

DELIMITER ;

GRANT EXECUTE ON PROCEDURE qevk_oa.register_listing TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.edit_listing TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.change_listing_status TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.add_listing_follow_up TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.add_listing_viewing TO orvanta_application;
